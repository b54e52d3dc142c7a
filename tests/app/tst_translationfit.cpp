// Every dialog, page and status pane in every language: no text wider or taller than its control, in the control's own font.
#include "answermodal.h"
#include "optionsfixture.h"

#include "caboutdlg.h"
#include "challoffamedlg.h"
#include "dialogtemplate.h"
#include "messagebox.h"
#include "chighscoredlg.h"
#include "statuspane.h"
#include "stringtable.h"
#include "translations.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QtTest>

namespace {

// Collects the controls whose text does not fit, described for the failure message.
class FitCheck {
public:
    explicit FitCheck(QString where) : where(std::move(where)) {}

    // The first cast that matches decides the rule, so StatusPane is tried before QLabel and a
    // pane gets its own padding rule even where it would also pass as a label. Widgets of other
    // kinds, such as edit fields, go by unmeasured. Visibility is not asked here; that is left to
    // Window().
    void Widget(QWidget* w)
    {
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            Button(button);
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            GroupBox(box);
        else if (auto* pane = qobject_cast<StatusPane*>(w))
            Pane(pane);
        else if (auto* label = qobject_cast<QLabel*>(w))
            Label(label);
        else if (auto* list = qobject_cast<QListWidget*>(w))
            List(list);
        else if (auto* tabs = qobject_cast<QTabBar*>(w))
            TabBar(tabs);
    }

    // Every visible control of a window.
    void Window(QWidget* window)
    {
        // The search goes down through nested children. isVisibleTo() asks whether a control would
        // show once the window does, so controls on a page that is not in front are skipped, and a
        // caller has to bring each page forward and check again.
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->isVisibleTo(window))
                Widget(w);
    }

    QStringList misfits;

private:
    void Misfit(const QWidget* w, const QString& text, QSize needed, QSize room)
    {
        misfits << QStringLiteral("%1: \"%2\" (%3) needs %4 x %5, has %6 x %7")
                       .arg(where, text, QString::fromLatin1(w->metaObject()->className()))
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room.width())
                       .arg(room.height());
    }

    void Fits(const QWidget* w, const QString& text, QSize needed, QRect room)
    {
        // Only sizes are compared, the position of the room does not matter. An exact fit passes:
        // 80 pixels of text in 80 pixels of room is fine, 81 is a misfit. Either dimension alone
        // is enough to fail.
        if (needed.width() > room.width() || needed.height() > room.height())
            Misfit(w, text, needed, room.size());
    }

    void Button(QAbstractButton* button)
    {
        if (button->text().isEmpty())
            return;
        // The style works out the space left for the text from this option, so it needs the
        // button's real size, state and font, which initFrom() copies. Check boxes and radio
        // buttons lose room to their indicator and so ask for their own contents rectangle; other
        // buttons are measured as push buttons.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        // The ampersand of a shortcut is not drawn, so "&Yes" has to be measured as "Yes" or it
        // would count as too wide.
        const QString text = StripMnemonics(button->text());
        Fits(button, text, button->fontMetrics().size(Qt::TextSingleLine, text), room);
    }

    // The title sits on the frame's top line, one average character in from each side.
    void GroupBox(QGroupBox* box)
    {
        if (box->title().isEmpty())
            return;
        const QFontMetrics metrics = box->fontMetrics();
        // With an average character of 7 pixels, a box 200 pixels wide leaves 186 for its title.
        const int indent = metrics.averageCharWidth();
        const QString text = StripMnemonics(box->title());
        Fits(box, text, metrics.size(Qt::TextSingleLine, text), QRect(0, 0, box->width() - 2 * indent, box->height()));
    }

    void Label(QLabel* label)
    {
        // A label that shows a picture has no text to measure.
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return;
        // QLabel takes an ampersand as a shortcut mark only when it has a buddy. Without one the
        // ampersand is drawn, and its width has to count.
        const QString text = label->buddy() ? StripMnemonics(label->text()) : label->text();
        const QRect room = label->contentsRect();
        const QFontMetrics metrics = label->fontMetrics();
        // A word too long for the line stands out past the right edge of its wrapped block.
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine);
        // The height given is practically unlimited, so a wrapped text takes as many lines as it
        // needs at the label's width, and the height it ends up with can be held against the real
        // room.
        const QRect block = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, text);
        // Text that is centred or right aligned can also stick out on the left, where the block's
        // left edge turns negative. Centred text of 120 pixels in a room of 100 runs from -10 to
        // 109, which gives 110 + 10 = 120. A block that starts inside the room is measured from
        // the room's left edge.
        Fits(label, text, QSize(block.right() + 1 - std::min(0, block.left()), block.height()), room);
    }

    // A pane's text stands inside its border with half a blank on each side.
    void Pane(StatusPane* pane)
    {
        const QFontMetrics metrics = pane->fontMetrics();
        // A blank 8 pixels wide gives 4 on each side, 8 in all; a blank of 5 pixels or less falls
        // to the minimum of 2 on each side.
        const int padding = std::max(2, metrics.horizontalAdvance(QLatin1Char(' ')) / 2);
        Fits(pane, pane->text(), metrics.size(Qt::TextSingleLine, pane->text()) + QSize(2 * padding, 0),
             pane->contentsRect());
    }

    void List(QListWidget* list)
    {
        // Qt's item views draw an item's text in by the style's focus margin plus one pixel on
        // each side, so a focus margin of 2 adds 6 pixels to the width needed.
        const int margin = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
        for (int row = 0; row < list->count(); ++row) {
            const QString text = list->item(row)->text();
            const QSize needed = list->fontMetrics().size(Qt::TextSingleLine, text) + QSize(margin, 0);
            // The viewport's width leaves out the frame and a scroll bar that takes up space. The
            // height is that of the single row, so a list with more rows than it can show is no
            // misfit.
            Fits(list, text, needed, QRect(QPoint(), QSize(list->viewport()->width(), list->sizeHintForRow(row))));
        }
    }

    // All the tabs side by side, with no scroll buttons.
    void TabBar(QTabBar* tabs)
    {
        // Without tabs there is no last tab to take the extent from.
        if (tabs->count() == 0)
            return;
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << StripMnemonics(tabs->tabText(i));
        // The right edge of the last tab stands for the width of the whole row: an edge at 299
        // means 300 pixels are needed. The texts are joined only to name the row in the message.
        const QRect last = tabs->tabRect(tabs->count() - 1);
        Fits(tabs, texts.join(QStringLiteral(" | ")), QSize(last.right() + 1, last.height()), tabs->rect());
    }

    QString where;
};

}  // namespace

class TestTranslationFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs after each data row, so the language of one row does not carry over into the next. The
    // empty name is the one the English rows use.
    void cleanup() { InstallLanguage(QString()); }
    void textsFit_data();
    void textsFit();
    void qtDialogsSpeakTheLanguage_data();
    void qtDialogsSpeakTheLanguage();

private:
    // Runs the dialog `open` starts and checks it once it is up, then closes it.
    void CheckModal(const QString& where, const std::function<void()>& open);
    void Screenshot(QWidget* window, const QString& where);
    // Gathers the misfits of all windows in one language, so that a single failure lists them
    // together. textsFit() empties it at the start of each row.
    QStringList misfits;
    QString screenshotDir;
};

void TestTranslationFit::initTestCase()
{
    // With an empty list textsFit() would run for English alone and could pass without having
    // looked at a translation.
    QVERIFY2(!ShippedLanguages().isEmpty(), "the program ships no translations");
    // Pictures of every dialog in every language, for a look by eye, when asked for.
    screenshotDir = qEnvironmentVariable("DUVO_FIT_SCREENSHOTS");
    if (!screenshotDir.isEmpty())
        QVERIFY(QDir().mkpath(screenshotDir));
}

void TestTranslationFit::textsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString& language : ShippedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestTranslationFit::Screenshot(QWidget* window, const QString& where)
{
    if (screenshotDir.isEmpty())
        return;
    // The scale is part of the file name, so runs at different scales can share a directory. "de
    // options page 0" at scale 1 becomes "de-options-page-0-x1.png"; the underscore of "pt_BR"
    // stays.
    const QString scale = QString::number(window->devicePixelRatioF());
    QString name = where;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("-"));
    window->grab().save(QDir(screenshotDir).filePath(QStringLiteral("%1-x%2.png").arg(name, scale)));
}

void TestTranslationFit::CheckModal(const QString& where, const std::function<void()>& open)
{
    bool seen = false;
    // The handler has to be set before open() starts the dialog. It holds references to locals of
    // this function, and closing the dialog at its end is what lets open() return.
    AnswerNextModal([&](QWidget* modal) {
        seen = true;
        FitCheck check(where);
        check.Window(modal);
        misfits << check.misfits;
        Screenshot(modal, where);
        modal->close();
    });
    open();
    // A dialog that never came up would otherwise count as one without misfits.
    if (!seen)
        misfits << where + QStringLiteral(": did not open");
}

void TestTranslationFit::textsFit()
{
    QFETCH(QString, language);
    // The language goes in before the frame is built, so that texts set during construction are
    // translated too.
    QVERIFY(InstallLanguage(language));
    const QString name = language.isEmpty() ? QStringLiteral("en") : language;
    misfits.clear();

    std::unique_ptr<CMainFrame> frame = MakeOptionsFrame();
    QVERIFY(frame);
    frame->Router().RunIdleUpdate();
    // The pane texts in the status bar, and the sizing strings that make room for them.
    {
        FitCheck check(name + QStringLiteral(" status bar"));
        // The panes are handed over directly and not through Window(), so hidden ones are measured
        // as well.
        for (StatusPane* pane : frame->findChildren<StatusPane*>())
            check.Widget(pane);
        for (int indicator : {ID_INDICATOR_GAME_TYPE, ID_INDICATOR_CARDS, ID_INDICATOR_PAUSE, ID_INDICATOR_SCORE}) {
            const QFontMetrics metrics = frame->findChild<StatusPane*>()->fontMetrics();
            // A pane shows one text at a time, so the check above sees only the current one. Here
            // the sizing string is held against the other texts the pane may get, with sample
            // numbers such as 50 cards or a score of 3000.
            const QString sizing = LoadString(indicator);
            QStringList longest;
            if (indicator == ID_INDICATOR_GAME_TYPE)
                longest = {QCoreApplication::translate("CMainFrame", "Match Color and Value"),
                           QCoreApplication::translate("CMainFrame", "Match Face Value"),
                           QCoreApplication::translate("CMainFrame", "Match Suite")};
            else if (indicator == ID_INDICATOR_CARDS)
                longest = {QCoreApplication::translate("CMainFrame", "Cards : %1 - Remaining : %2").arg(50).arg(50)};
            else if (indicator == ID_INDICATOR_PAUSE)
                longest = {QCoreApplication::translate("CMainFrame", "Game Paused")};
            else
                longest = {QCoreApplication::translate("CMainFrame", "Score : %1").arg(3000)};
            // The same padding as in FitCheck::Pane(), both sides together. With 4 pixels of it, a
            // text of 96 needs a sizing string at least 100 wide.
            const int padding = 2 * std::max(2, metrics.horizontalAdvance(QLatin1Char(' ')) / 2);
            for (const QString& text : longest)
                if (metrics.horizontalAdvance(text) + padding > metrics.horizontalAdvance(sizing))
                    misfits << QStringLiteral("%1 status bar: sizing string \"%2\" is narrower than \"%3\"")
                                   .arg(name, sizing, text);
        }
        misfits << check.misfits;
        Screenshot(frame.get(), name + QStringLiteral(" main window"));
    }
    // A game paused shows the pause pane too.
    QTest::keyClick(frame.get(), Qt::Key_F3);
    frame->Router().RunIdleUpdate();
    {
        FitCheck check(name + QStringLiteral(" status bar, paused"));
        for (StatusPane* pane : frame->findChildren<StatusPane*>())
            check.Widget(pane);
        misfits << check.misfits;
    }

    // The options sheet, each page visited.
    bool sheetSeen = false;
    // CheckModal() looks at a window once, but here each page has to be opened, checked and
    // pictured in turn, so the sheet stays up until the loop is done and is then rejected.
    WhenModal<COptionsSheet>([&](COptionsSheet* sheet) {
        sheetSeen = true;
        for (int page = 0; page < sheet->PageCount(); ++page) {
            OpenTab(*sheet, page);
            const QString where = QStringLiteral("%1 options page %2").arg(name).arg(page);
            FitCheck check(where);
            check.Window(sheet);
            misfits << check.misfits;
            Screenshot(sheet, where);
        }
        sheet->reject();
    });
    testApp->OnOptionsGame();
    QVERIFY(sheetSeen);

    CheckModal(name + QStringLiteral(" About"), [&] { CAboutDlg(frame.get()).DoModal(); });
    CheckModal(name + QStringLiteral(" Hall of Fame"), [&] { CHallOfFameDlg(frame.get()).DoModal(); });
    CheckModal(name + QStringLiteral(" high score"), [&] { CHighScoreDlg(frame.get()).DoModal(); });

    // Tested last, so the message covers the status bar, the sheet and the dialogs together.
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
}

void TestTranslationFit::qtDialogsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("yesNo");      // the buttons of a question
    QTest::addColumn<QString>("colourTitle");    // the Window Color dialog
    // The button texts keep their ampersands, since they are compared with what text() returns,
    // shortcut mark included.
    QTest::newRow("English") << "" << QStringList{"&Yes", "&No"} << "Select Color";
    QTest::newRow("German") << "de" << QStringList{"&Ja", "&Nein"} << "Farbauswahl";
    QTest::newRow("French") << "fr" << QStringList{"&Oui", "&Non"} << "Sélectionner une couleur";
    QTest::newRow("Spanish") << "es" << QStringList{"&Sí", "&No"} << "Selecciona color";
    QTest::newRow("Italian") << "it" << QStringList{"&Sì", "&No"} << "Seleziona colore";
    QTest::newRow("Dutch") << "nl" << QStringList{"&Ja", "&Nee"} << "Kleur selecteren";
    QTest::newRow("Polish") << "pl" << QStringList{"&Tak", "&Nie"} << "Wybierz kolor";
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << QStringList{"&Sim", "&Não"} << "Selecionar cor";
}

// Qt's own parts of the program, a question's buttons and the colour dialog, come from the
// system's Qt translations in the same language.
void TestTranslationFit::qtDialogsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, yesNo);
    QFETCH(QString, colourTitle);
    QVERIFY(InstallLanguage(language));
    std::unique_ptr<CMainFrame> frame = MakeOptionsFrame();
    QVERIFY(frame);

    QStringList buttons;
    AnswerNextModal([&](QWidget* modal) {
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
            if (button->isVisible())
                buttons << button->text();
        // Any button will do to end the question, because the answer is not used.
        modal->findChildren<QAbstractButton*>().constLast()->click();
    });
    MessageBox(frame.get(), QCoreApplication::translate("CMainFrame", "Do you want to play again ?"),
               QStringLiteral("Duvo32"), MB_YESNO | MB_ICONWARNING);
    // The order of the buttons depends on the platform's style and on the order of the children,
    // so both lists are sorted and only the texts count.
    buttons.sort();
    QStringList expected = yesNo;
    expected.sort();
    QCOMPARE(buttons, expected);

    QString title;
    // Set before the menu action is triggered, as the dialog must find its handler waiting. If no
    // dialog opens, the title stays empty and the comparison fails.
    AnswerNextModal([&](QWidget* modal) {
        title = modal->windowTitle();
        static_cast<QDialog*>(modal)->reject();
    });
    frame->MenuAction(ID_OPTIONS_WINDOW_COLOR)->trigger();
    QCOMPARE(title, colourTitle);
}

OPTIONS_TEST_MAIN(TestTranslationFit)
#include "tst_translationfit.moc"
