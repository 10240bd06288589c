#include "widgets/box_lists.h"

#include <QObject>

#include <algorithm>

namespace {
// Stands for the names in a pattern while its other parts are filled in.
const QChar k_names_mark(0xE000);

QString line_with_cap(const QVector<named_list>& parts, const QString& separator, int cap)
{
    QStringList texts;
    for (const named_list& part : parts)
        texts << (part.names.isEmpty() ? part.before + part.after
                                       : part.before + names_shown(part.names, part.whole ? int(part.names.size()) : cap,
                                                                   part.joiner)
                                             + part.after);
    return texts.join(separator);
}
} // namespace

named_list listed(const QString& pattern, const QStringList& names, const QString& cause)
{
    const QString filled = pattern.contains(QLatin1String("%2")) ? pattern.arg(k_names_mark, cause)
                                                                  : pattern.arg(k_names_mark);
    const int at = filled.indexOf(k_names_mark);
    named_list out;
    out.names = names;
    if (at < 0) { // a pattern with no place for the names: they go after it
        out.before = filled + QLatin1Char(' ');
        return out;
    }
    out.before = filled.left(at);
    out.after = filled.mid(at + 1);
    return out;
}

named_list unlisted(const QString& text)
{
    named_list out;
    out.before = text;
    return out;
}

QString names_shown(const QStringList& names, int shown, const QString& joiner)
{
    const int n = int(names.size());
    if (shown >= n)
        return names.join(joiner);
    if (shown <= 0)
        return n == 1 ? QObject::tr("1 file") : QObject::tr("%1 files").arg(n);
    return QObject::tr("%1 and %2 more").arg(names.mid(0, shown).join(joiner), QString::number(n - shown));
}

QString fit_lists(const QVector<named_list>& parts, const QString& separator,
                  const std::function<bool(const QString&)>& fits)
{
    int longest = 0;
    for (const named_list& part : parts)
        if (!part.whole)
            longest = std::max(longest, int(part.names.size()));
    const QString whole = line_with_cap(parts, separator, longest);
    if (fits(whole))
        return whole;
    // The largest cap of names per list that fits. A line grows with the cap, except
    // where a list comes whole: "a, b" is shorter than "a and 1 more" may be. So each
    // stretch between two list lengths is searched by halves, the longest first.
    QVector<int> sizes{0};
    for (const named_list& part : parts)
        if (!part.whole)
            sizes << int(part.names.size());
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    for (int j = int(sizes.size()) - 1; j > 0; --j) {
        int fitting = sizes[j - 1];
        int too_many = sizes[j];
        if (!fits(line_with_cap(parts, separator, fitting)))
            continue;
        while (too_many - fitting > 1) {
            const int mid = (fitting + too_many) / 2;
            if (fits(line_with_cap(parts, separator, mid)))
                fitting = mid;
            else
                too_many = mid;
        }
        return line_with_cap(parts, separator, fitting);
    }
    return line_with_cap(parts, separator, 0);
}

QString whole_lists(const QVector<named_list>& parts, const QString& separator)
{
    return fit_lists(parts, separator, [](const QString&) { return true; });
}

bool has_whole_list(const QVector<named_list>& parts)
{
    return std::any_of(parts.begin(), parts.end(), [](const named_list& part) { return part.whole && !part.names.isEmpty(); });
}

QVector<named_list> all_whole(QVector<named_list> parts)
{
    for (named_list& part : parts)
        part.whole = true;
    return parts;
}

QString separator_of(const QString& pattern)
{
    const int first = pattern.indexOf(QLatin1String("%1"));
    const int second = pattern.indexOf(QLatin1String("%2"));
    return first >= 0 && second > first ? pattern.mid(first + 2, second - first - 2) : QStringLiteral("; ");
}
