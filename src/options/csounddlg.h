// CSoundDlg: the Sounds page, one row per game event with its wave file, Play, Browse and on/off.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "cpropertysheet.h"
#include "gamesettings.h"

class CSoundDlg : public CPropertyPage {
public:
    CSoundDlg();

    // Lets the player pick a wave file; `path` unchanged when cancelled.
    virtual std::string BrowseWaveFile(std::string path);
    // Plays a wave file on the program's one sound device, without waiting.
    virtual void PlaySoundFile(std::string path);

protected:
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    void OnPlay(SoundEvent e);
    void OnBrowse(SoundEvent e);
    void OnEnable(SoundEvent e, bool checked);
    void ShowCaption(SoundEvent e);

    // The sound settings as the page found them when it was initialised, by SoundEvent.
    std::array<std::string, kSoundEventCount> initialSoundFile;
    std::array<int32_t, kSoundEventCount> initialSoundEnabled{};
};
