// The Sounds page: each row's file, Play and on/off are written at once; Cancel puts the opening values back.
#include "csounddlg.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <iterator>

#include "commondialogs.h"
#include "dialogs.h"
#include "resourceids.h"
#include "sound.h"

namespace {

// Runs one row of controls per sound event, with the event number as the index into the control
// table, the file names and the on/off flags alike. OnInitDialog keeps copies of both settings
// arrays and fills the rows; the handlers then write to gameSettings directly, and OnCancel
// assigns the copies back.
const char* const kNoFileSelected = QT_TRANSLATE_NOOP("CSoundDlg", "No File Selected");
// The loops below index the table by event number, so a new event needs its own row here.
static_assert(std::size(kSoundRowControls) == kSoundEventCount);

}  // namespace

CSoundDlg::CSoundDlg() : CPropertyPage(DialogResource(IDD_SOUND_PAGE))
{
    // Each lambda captures `e` by value, because the loop variable is gone by the time a button is
    // clicked.
    for (int k = 0; k < kSoundEventCount; ++k) {
        const auto e = SoundEvent(k);
        if (QAbstractButton* play = Template().Button(kSoundRowControls[e].play))
            connect(play, &QAbstractButton::clicked, this, [this, e] { OnPlay(e); });
        if (QAbstractButton* browse = Template().Button(kSoundRowControls[e].browse))
            connect(browse, &QAbstractButton::clicked, this, [this, e] { OnBrowse(e); });
        if (QAbstractButton* enable = Template().Button(kSoundRowControls[e].enable))
            connect(enable, &QAbstractButton::clicked, this, [this, e](bool checked) { OnEnable(e, checked); });
    }
}

bool CSoundDlg::OnInitDialog()
{
    initialSoundFile = gameSettings.soundFile;
    initialSoundEnabled = gameSettings.soundEnabled;
    for (int k = 0; k < kSoundEventCount; ++k) {
        const auto e = SoundEvent(k);
        if (gameSettings.soundEnabled[e])
            Template().SetChecked(kSoundRowControls[e].enable, true);
        ShowCaption(e);
    }
    return true;
}

// A sound started with Play is not stopped here.
void CSoundDlg::OnCancel()
{
    gameSettings.soundFile = initialSoundFile;
    gameSettings.soundEnabled = initialSoundEnabled;
}

// Returns the path it was given when the dialog yields nothing, so OnBrowse can store the result
// without a test.
std::string CSoundDlg::BrowseWaveFile(std::string path)
{
    const QString chosen = ChooseOpenFile(window(), QCoreApplication::translate("CSoundDlg", "Duvo32 - Select Wave File"),
                                          QCoreApplication::translate("CSoundDlg", "Wave files (*.WAV)"), {QStringLiteral("*.WAV")},
                                          QString::fromStdString(path), QDir::homePath());
    return chosen.isEmpty() ? path : chosen.toStdString();
}

// The leading `::` picks the function from sound.h; without it the member would call itself
// without end.
void CSoundDlg::PlaySoundFile(std::string path) { ::PlaySoundFile(std::move(path)); }

// Play tries the row's file whether or not its sound is turned on.
void CSoundDlg::OnPlay(SoundEvent e)
{
    // An empty path must stop here: the global function would first close the device held and so
    // cut off a sound still playing.
    if (!gameSettings.soundFile[e].empty())
        PlaySoundFile(gameSettings.soundFile[e]);
}

void CSoundDlg::OnBrowse(SoundEvent e)
{
    gameSettings.soundFile[e] = BrowseWaveFile(gameSettings.soundFile[e]);
    ShowCaption(e);
}

void CSoundDlg::OnEnable(SoundEvent e, bool checked) { gameSettings.soundEnabled[e] = checked ? 1 : 0; }

// The on/off button carries the file name as its text. A path such as "A&B.wav" is set as
// "A&&B.wav" and reads "A&B.wav", while the tooltip takes the path unchanged.
void CSoundDlg::ShowCaption(SoundEvent e)
{
    const std::string& path = gameSettings.soundFile[e];
    // A button shows "&" as a mnemonic; a path must show as it is.
    const QString text = path.empty() ? QCoreApplication::translate("CSoundDlg", kNoFileSelected)
                                      : QString::fromStdString(path).replace(u'&', QStringLiteral("&&"));
    Template().SetText(kSoundRowControls[e].enable, text);
    if (QAbstractButton* box = Template().Button(kSoundRowControls[e].enable)) {
        box->setToolTip(QString::fromStdString(path));  // a long path is cut off at the box's edge
    }
}
