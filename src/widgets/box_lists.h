#pragma once
// A box line made of lists ("Not copied: a.csv, b.csv (It is a link, not a file);
// Copied: c.csv and 3 more"): each list is shortened by whole names, on its own, as
// little as lets the line fit its box; a list of files the user must act on, or told
// only once, is never shortened (the box grows or scrolls instead). The text round a
// list (its caption, the cause in brackets) and every count stay whole, so that no name
// is ever read under the caption of another list.
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// One part of a line: the names between `before` and `after` ("Kept: " ... " (The file
// is write-protected)"), joined by `joiner`; a part without names is its text alone.
// `whole`: every name is shown, whatever room the box has (files left out, which need
// the user, or a box told once): the lists that are not whole give way first.
struct named_list {
    QString before;
    QStringList names;
    QString after;
    QString joiner = QStringLiteral(", ");
    bool whole = false;
};

// A part from a translated `pattern` whose "%1" stands for the names and "%2", when
// given, for `cause` ("Not copied: %1 (%2)").
named_list listed(const QString& pattern, const QStringList& names, const QString& cause = QString());
// A part that is a text alone ("1 file is no longer there").
named_list unlisted(const QString& text);

// The first `shown` of `names` whole, then how many more: "a, b and 2 more"; all of
// them when `shown` is at least their count; "5 files" when it is 0.
QString names_shown(const QStringList& names, int shown, const QString& joiner = QStringLiteral(", "));

// The parts joined by `separator`, each list that is not whole cut to its first names
// where the line is more than `fits` takes: every such list to as many names as the
// longest cut that fits allows (a list shorter than that keeps all of its names). The
// whole lists whole and the others as counts alone when no cut fits: the box then
// scrolls the line, it never cuts it.
QString fit_lists(const QVector<named_list>& parts, const QString& separator,
                  const std::function<bool(const QString&)>& fits);
// What a translated pattern of two parts puts between them: "; " for "%1; %2".
QString separator_of(const QString& pattern);
// The whole line, every name in it.
QString whole_lists(const QVector<named_list>& parts, const QString& separator);
// True when a part of `parts` is whole: its line may take more of the box before it
// scrolls.
bool has_whole_list(const QVector<named_list>& parts);
// The parts, every one of them whole.
QVector<named_list> all_whole(QVector<named_list> parts);
