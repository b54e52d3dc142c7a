// Toolbar pictures stay visible on a dark palette: their black strokes take
// the palette's button-text colour, and nothing changes on a light palette.
#include <QToolBar>
#include <QtTest>

#include "framefixture.h"
#include "toolbar.h"

namespace {
// The darkest and lightest opaque pixel of the pause picture as the toolbar shows it.
std::pair<int, int> PauseLightness(CMainFrame& frame)
{
    const QIcon icon = frame.ToolbarButton(kPauseButton)->icon();
    const QImage image = icon.pixmap(QSize(kToolbarPictureWidth, kToolbarPictureHeight)).toImage();
    int darkest = 255, lightest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 200)
                continue;
            darkest = std::min(darkest, c.lightness());
            lightest = std::max(lightest, c.lightness());
        }
    return {darkest, lightest};
}
}  // namespace

class TestToolbarPalette : public QObject {
    Q_OBJECT
private slots:
    void lightPaletteKeepsBlackStrokes()
    {
        auto frame = MakeFrame();
        QVERIFY(frame);
        QVERIFY(PauseLightness(*frame).first < 40);
    }

    void darkPaletteDrawsStrokesInButtonText()
    {
        const QPalette light = QApplication::palette();
        QPalette dark = light;
        dark.setColor(QPalette::Button, QColor(45, 45, 48));
        dark.setColor(QPalette::Window, QColor(40, 40, 42));
        dark.setColor(QPalette::ButtonText, QColor(235, 235, 235));
        dark.setColor(QPalette::WindowText, QColor(235, 235, 235));
        QApplication::setPalette(dark);
        auto frame = MakeFrame();
        QVERIFY(frame);
        const auto [darkest, lightest] = PauseLightness(*frame);
        QVERIFY2(darkest > 180, qPrintable(QString::number(darkest)));  // no black stroke left
        Q_UNUSED(lightest);
        frame.reset();
        QApplication::setPalette(light);
    }
};

QTEST_MAIN(TestToolbarPalette)
#include "tst_toolbarpalette.moc"
