// Draws every image of the resource bundle from the folders' manifests, so the bundle
// is reproducible from the repository alone, and writes the bundle's .qrc.
//
// Manifest line: NAME.png WIDTH HEIGHT KIND MODE [LABEL...]
// KIND: title icon checked_icon key button battery bar dot ring plain tick; MODE: display mode 0..3.
#include "app/state/state_tables.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cstdio>

namespace {

struct Scheme {
    QColor face;    // main surface
    QColor accent;  // pictogram and text
    QColor edge;    // outline
};

// The four display modes: default blue, black-white, high contrast, night vision. Face
// and caption are the keys' colours of the widgets' colour table, so that a caption
// drawn into a key or icon reads as a key's own caption does, in the same colour; the
// outline is the images' own, at 3:1 from the focus frame's colour (the checked key's,
// g_scheme_colours), so that the frame of the focused key is not taken for the outline
// every key has at rest: High Contrast's light grey and Night Vision's orange outlines
// stood 1.27:1 and 1.22:1 from it.
Scheme scheme(int mode)
{
    static const QColor edges[k_display_modes] = {QColor(0, 32, 90), QColor(90, 90, 90), QColor(120, 120, 120),
                                                  QColor(110, 70, 20)};
    const scheme_colours& c = g_scheme_colours[mode];
    return {QColor(c.key), QColor(c.key_text), edges[mode]};
}

// The same on a checked key (the storage listed), whose focus frame takes the checked
// caption's colour (black, in Black-White white): the outline at 3:1 from that too. The
// default colours' navy stood 1.35:1 from black, Night Vision's brown 2.55:1.
Scheme checked_scheme(int mode)
{
    static const QColor edges[k_display_modes] = {QColor(100, 100, 100), QColor(90, 90, 90),
                                                  QColor(120, 120, 120), QColor(150, 95, 30)};
    Scheme s = scheme(mode);
    s.edge = edges[mode];
    return s;
}

// A caption smaller than this is drawn bold: the strokes of the plain face are then
// mostly smoothed edges that never reach the caption's colour (a 6 px "Open" read at
// 4.2:1 as drawn in white on blue).
constexpr int k_bold_below_px = 10;

void fitText(QPainter& p, const QRect& r, const QString& text, int maxPx)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleStrategy(QFont::PreferAntialias);
    int px = maxPx;
    for (; px > 6; --px) {
        f.setPixelSize(px);
        f.setBold(px < k_bold_below_px);
        QFontMetrics fm(f);
        if (fm.horizontalAdvance(text) <= r.width() - 4 && fm.height() <= r.height())
            break;
    }
    f.setPixelSize(px);
    f.setBold(px < k_bold_below_px);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, text);
}

void drawTitle(QPainter& p, const QSize& s, const Scheme& c)
{
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, c.face.lighter(130));
    g.setColorAt(1, c.face);
    p.fillRect(QRect(QPoint(0, 0), s), g);
    p.setPen(c.edge);
    p.drawLine(0, s.height() - 1, s.width(), s.height() - 1);
}

void drawIcon(QPainter& p, const QSize& s, const Scheme& c, const QString& label)
{
    QRectF r(2, 2, s.width() - 4, s.height() - 4);
    QPainterPath path;
    path.addRoundedRect(r, 8, 8);
    p.fillPath(path, c.face);
    p.setPen(QPen(c.edge, 2));
    p.drawPath(path);
    p.setPen(c.accent);
    fitText(p, r.toRect(), label, s.height() / 3);
}

void drawKey(QPainter& p, const QSize& s, const Scheme& c, const QString& label)
{
    QRectF r(1, 1, s.width() - 2, s.height() - 2);
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, c.face.lighter(125));
    g.setColorAt(1, c.face.darker(110));
    QPainterPath path;
    path.addRoundedRect(r, 4, 4);
    p.fillPath(path, g);
    p.setPen(QPen(c.edge, 1));
    p.drawPath(path);
    p.setPen(c.accent);
    fitText(p, r.toRect(), label, s.height() * 11 / 20);
}

void drawBattery(QPainter& p, const QSize& s, const QString& label)
{
    const int w = s.width(), h = s.height();
    QRect body(1, h / 5, w - 6, h - 2 * (h / 5));
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(body);
    p.fillRect(QRect(w - 5, h / 2 - h / 8, 4, h / 4), Qt::white);
    QRect inner = body.adjusted(3, 3, -2, -2);
    if (label == QLatin1String("acin")) {
        p.fillRect(inner, QColor(60, 170, 60));
        p.setPen(QPen(Qt::yellow, 2));
        const int cx = inner.center().x(), cy = inner.center().y();
        p.drawPolyline(QPolygon({QPoint(cx + 3, inner.top()), QPoint(cx - 3, cy),
                                 QPoint(cx + 3, cy), QPoint(cx - 3, inner.bottom())}));
        return;
    }
    const int pct = label == QLatin1String("empty") ? 0 : label.toInt();
    QColor fill = pct <= 25 ? QColor(220, 40, 40) : QColor(60, 170, 60);
    p.fillRect(QRect(inner.left(), inner.top(), inner.width() * pct / 100, inner.height()), fill);
}

bool draw(const QString& outDir, const QStringList& f, QString* err)
{
    if (f.size() < 5) {
        *err = QStringLiteral("too few fields");
        return false;
    }
    const QString name = f[0];
    const int w = f[1].toInt(), h = f[2].toInt();
    const QString kind = f[3];
    const int mode = qBound(0, f[4].toInt(), 3);
    const QString label = f.mid(5).join(QLatin1Char(' '));
    if (w <= 0 || h <= 0 || w > 2000 || h > 2000) {
        *err = QStringLiteral("bad size");
        return false;
    }
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Scheme c = scheme(mode);
    const QSize s(w, h);
    if (kind == QLatin1String("title")) {
        drawTitle(p, s, c);
    } else if (kind == QLatin1String("icon")) {
        drawIcon(p, s, c, label);
    } else if (kind == QLatin1String("checked_icon")) {
        drawIcon(p, s, checked_scheme(mode), label);
    } else if (kind == QLatin1String("key") || kind == QLatin1String("button")) {
        drawKey(p, s, c, label);
    } else if (kind == QLatin1String("battery")) {
        drawBattery(p, s, label);
    } else if (kind == QLatin1String("bar")) {
        // A level cell: a rim two pixels wide in the first colour, filled with the second
        // when lit, hollow ("none") when not, so that an unlit cell shows by its rim and
        // lit and unlit differ over the whole cell.
        p.setRenderHint(QPainter::Antialiasing, false);
        const QStringList colours = label.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QColor rim(colours.value(0));
        if (colours.size() != 2 || !rim.isValid()) {
            *err = QStringLiteral("no cell colours ") + label;
            return false;
        }
        if (colours[1] != QLatin1String("none")) {
            const QColor fill(colours[1]);
            if (!fill.isValid()) {
                *err = QStringLiteral("no cell colour ") + colours[1];
                return false;
            }
            p.fillRect(QRect(QPoint(0, 0), s), fill);
        }
        p.setPen(QPen(rim, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(1, 1, w - 2, h - 2));
    } else if (kind == QLatin1String("dot")) {
        QRadialGradient g(w * 0.4, h * 0.4, qMin(w, h) / 2.0);
        // "red", "green" or the dot's own colour ("#rrggbb"), lighter towards its centre:
        // a dot of its own colour only slightly, so that most of it keeps that colour.
        const bool own = label.startsWith(QLatin1Char('#'));
        const QColor base = label == QLatin1String("green") ? QColor(30, 200, 40)
                            : label == QLatin1String("red") ? QColor(220, 30, 30)
                                                            : QColor(label);
        if (!base.isValid()) {
            *err = QStringLiteral("no dot colour ") + label;
            return false;
        }
        g.setColorAt(0, base.lighter(own ? 125 : 160));
        g.setColorAt(1, base);
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(1, 1, w - 2, h - 2));
    } else if (kind == QLatin1String("ring")) {
        // A ring of the label's colour, two pixels wide, hollow.
        const QColor colour(label);
        if (!colour.isValid()) {
            *err = QStringLiteral("no ring colour ") + label;
            return false;
        }
        p.setPen(QPen(colour, 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2, 2, w - 4, h - 4));
    } else if (kind == QLatin1String("tick")) {
        // A check mark in the colour of the label on a transparent ground.
        p.setPen(QPen(QColor(label), qMax(2.0, w / 6.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(w * 0.18, h * 0.52), QPointF(w * 0.42, h * 0.76),
                                  QPointF(w * 0.84, h * 0.24)}));
    } else if (kind == QLatin1String("plain")) {
        p.fillRect(QRect(QPoint(0, 0), s), QColor(label));
    } else {
        *err = QStringLiteral("unknown kind ") + kind;
        return false;
    }
    p.end();
    const QString path = outDir + QStringLiteral("/photo-ps/") + name;
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!img.save(path, "PNG")) {
        *err = QStringLiteral("cannot write ") + path;
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: rvx_imagegen OUTDIR [MANIFEST...]\n");
        return 2;
    }
    const QString outDir = args[1];
    QDir().mkpath(outDir + QStringLiteral("/photo-ps"));
    QMap<QString, QString> seen; // name -> where it was declared
    int failures = 0;
    for (int a = 2; a < args.size(); ++a) {
        QFile in(args[a]);
        if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "%s: cannot open\n", qPrintable(args[a]));
            return 1;
        }
        QTextStream ts(&in);
        ts.setCodec("UTF-8");
        int lineNo = 0;
        while (!ts.atEnd()) {
            const QString line = ts.readLine().trimmed();
            ++lineNo;
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            const QString where = QStringLiteral("%1:%2").arg(args[a]).arg(lineNo);
            if (!f.isEmpty() && seen.contains(f[0])) {
                std::fprintf(stderr, "%s: %s already declared at %s\n", qPrintable(where),
                             qPrintable(f[0]), qPrintable(seen[f[0]]));
                ++failures;
                continue;
            }
            QString err;
            if (!draw(outDir, f, &err)) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(where), qPrintable(err));
                ++failures;
                continue;
            }
            seen.insert(f[0], where);
        }
    }
    if (failures)
        return 1;

    QFile qrc(outDir + QStringLiteral("/bundle.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return 1;
    QTextStream q(&qrc);
    q << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const char* qm : {"chs.qm", "eng.qm", "spa.qm"})
        q << "  <file>" << qm << "</file>\n";
    for (auto it = seen.constBegin(); it != seen.constEnd(); ++it)
        q << "  <file>photo-ps/" << it.key() << "</file>\n";
    q << "</qresource>\n</RCC>\n";
    return 0;
}
