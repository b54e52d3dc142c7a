// Renders every card picture, toolbar picture, the cursor and the icon onto labelled contact sheets.
#include <cstdio>

#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include "pictures.h"
#include "resourceids.h"
#include "toolbar.h"

namespace {

// The layout is in logical units, so a sheet is 8 * 2 + 13 * 79 = 1043 units wide at any scale.
constexpr int kColumns = 13, kCellWidth = 79, kCellHeight = 112, kMargin = 8;

QImage Sheet(qreal dpr)
{
    // Rounds up so that a part-filled last row still gets its height: 53 pictures would give (53 +
    // 12) / 13 = 5 rows.
    const int cardRows = (kLastCardPicture + kColumns - 1) / kColumns;
    const int width = kMargin * 2 + kColumns * kCellWidth;
    // The 380 holds what is drawn below the cards: 4 + 16 + 2 * 100 + 16 + 128 = 364 units down to
    // the foot of the largest icon. Anything added or enlarged there must raise it, or it is cut
    // off at the bottom.
    const int height = kMargin * 2 + cardRows * kCellHeight + 380;
    QImage sheet(qRound(width * dpr), qRound(height * dpr), QImage::Format_ARGB32_Premultiplied);
    // Must be set before the painter opens: the painter then works in logical units, and the same
    // coordinates serve 1x, 2x and 3x sheets.
    sheet.setDevicePixelRatio(dpr);
    sheet.fill(QColor(0x80, 0x80, 0x80));  // the default window colour
    QPainter p(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(Qt::white);

    for (int number = 1; number <= kLastCardPicture; ++number) {
        // Picture numbers start at 1 and cells at 0. Number 14 gives i = 13, so column 0 of row 1,
        // at x = 8 and y = 120.
        const int i = number - 1;
        const int x = kMargin + (i % kColumns) * kCellWidth, y = kMargin + (i / kColumns) * kCellHeight;
        p.drawImage(QPointF(x, y), RenderResourcePicture(number, dpr));
        p.drawText(QRectF(x, y + kCardPictureHeight + 1, kCardPictureWidth, 13), Qt::AlignCenter,
                   QString::number(number));
    }

    int y = kMargin + cardRows * kCellHeight + 4;
    p.drawText(QPointF(kMargin, y + 10), "Toolbar 128");
    y += 16;
    // The toolbar pictures on a light and on a dark button face, at their size and magnified four times.
    struct Face {
        QColor button, text;
    };
    for (const Face& face : {Face{QColor(0xe8, 0xe8, 0xe8), Qt::black}, Face{QColor(0x3c, 0x3c, 0x40), QColor(0xe6, 0xe6, 0xe6)}}) {
        QPalette palette;
        palette.setColor(QPalette::Button, face.button);
        palette.setColor(QPalette::ButtonText, face.text);
        // The ink is worked out from the palette of this face, so the same pictures are drawn once
        // for each pair of colours.
        const QColor ink = ToolbarInk(palette);
        for (int i = 0; i < kToolbarPictureCount; ++i) {
            const QRectF button(kMargin + i * 28, y, 24, 22);
            p.fillRect(button, face.button);
            p.drawImage(QPointF(button.left() + 4, button.top() + 3.5), RenderToolbarPicture(i, dpr, ink));
            const QRectF big(kMargin + i * 72, y + 28, 68, 64);
            p.fillRect(big, face.button);
            // The target rectangle stretches the same rendering instead of asking for a larger
            // one, so the pixels of the small picture can be inspected.
            p.drawImage(QRectF(big.left() + 2, big.top() + 2, 64, 60), RenderToolbarPicture(i, dpr, ink));
        }
        // The magnified row starts 28 below the buttons and is 64 high, which leaves 8 units
        // before the next face.
        y += 28 + 72;
    }
    p.drawText(QPointF(kMargin, y + 10), "Cursor 261 (hot spot marked)   Icon 128 at 16, 24, 32, 48, 64, 128");
    y += 16;
    p.drawImage(QPointF(kMargin, y), RenderPointingHand(dpr));
    p.drawImage(QRectF(kMargin + 40, y, 128, 128), RenderPointingHand(dpr));
    // A pen of width 0 is cosmetic: the cross stays one device pixel thin on each sheet. It is
    // centred on the top left corner of the enlarged cursor.
    p.setPen(QPen(Qt::red, 0));
    p.drawLine(QPointF(kMargin + 36, y), QPointF(kMargin + 44, y));
    p.drawLine(QPointF(kMargin + 40, y - 4), QPointF(kMargin + 40, y + 4));
    int x = kMargin + 190;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        // The icon is rendered at its true pixel count, then given the ratio so that it covers
        // `size` units. At 2x the 48 icon has 96 pixels; without the ratio it would be drawn 96
        // units wide.
        QImage icon = RenderAppIcon(qRound(size * dpr));
        icon.setDevicePixelRatio(dpr);
        p.drawImage(QPointF(x, y), icon);
        x += size + 12;
    }
    p.end();
    return sheet;
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform while the application object is built, so this has to come first. A
    // platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Counted after the application object exists, because QGuiApplication takes the options it
    // knows out of argc and argv.
    if (argc < 2) {
        std::fprintf(stderr, "usage: duvo_contactsheet <outdir> [picture number...]\n"
                             "  writes sheet-1x.png, sheet-2x.png and sheet-3x.png, and pictures-4x.png with the pictures given\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // mkpath also succeeds when the folder is already there, so the tool can be run again on the
    // same one.
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (int scale : {1, 2, 3}) {
        const QString path = dir.filePath(QString("sheet-%1x.png").arg(scale));
        if (!Sheet(scale).save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    if (argc > 2) {
        // The pictures asked for, side by side at four times their size, for a close look: rendered
        // at 4x above, and the 1x rendering magnified pixel for pixel below.
        const int count = argc - 2, gap = 16;
        // Two rows of pictures, each 4 times the card height, with a gap above, between and below;
        // the columns likewise have a gap on both sides.
        QImage strip(count * (kCardPictureWidth * 4 + gap) + gap, kCardPictureHeight * 8 + 3 * gap,
                     QImage::Format_ARGB32_Premultiplied);
        strip.fill(QColor(0x80, 0x80, 0x80));
        QPainter p(&strip);
        for (int i = 0; i < count; ++i) {
            // Text that is not a number turns into 0. A null picture ends the run with 1, by which
            // time the three sheets are already written.
            const QImage picture = RenderResourcePicture(QString::fromLocal8Bit(argv[i + 2]).toInt(), 4);
            if (picture.isNull()) {
                std::fprintf(stderr, "no picture %s\n", argv[i + 2]);
                return 1;
            }
            QImage plain = picture;
            // With a ratio of 1 the 4x rendering is drawn pixel for pixel, filling the same width
            // as the magnified one below it.
            plain.setDevicePixelRatio(1);
            const int x = gap + i * (kCardPictureWidth * 4 + gap);
            p.drawImage(x, gap, plain);
            QImage small = RenderResourcePicture(QString::fromLocal8Bit(argv[i + 2]).toInt(), 1);
            p.drawImage(QRect(x, 2 * gap + kCardPictureHeight * 4, kCardPictureWidth * 4, kCardPictureHeight * 4),
                        small);
        }
        // Painting has to be finished before the strip is saved.
        p.end();
        if (!strip.save(dir.filePath("pictures-4x.png"))) {
            std::fprintf(stderr, "cannot write pictures-4x.png\n");
            return 1;
        }
    }
    return 0;
}
