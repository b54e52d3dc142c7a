// CRuleDlg: the Game Rules page (rule, card count, timer, cheat, reshuffle, back modes, window colour).
#pragma once

#include <cstdint>

#include "cpropertysheet.h"

class CMainFrame;
struct GameSettings;

class CRuleDlg : public CPropertyPage {
public:
    // `frame` is the main window that Apply repaints; `settings` the record the
    // controls write at once and Cancel restores.
    CRuleDlg(CMainFrame* frame, GameSettings& settings);
    // Raises newGameRequired when the rule or the card count differs from the opening values.
    ~CRuleDlg() override;

protected:
    bool OnInitDialog() override;
    void OnCancel() override;
    bool OnApply() override;

private:
    void OnMatchColorAndValue();
    void OnMatchSuit();
    void OnMatchValue();
    void OnCardCount(int count);
    void OnRandomShuffle(bool checked);
    void OnOddsChanged();
    void OnInvisible(bool checked);
    void OnMixMatched(bool checked);
    void OnWindowColor();
    // The reshuffle group as a whole (group box and "E&nable").
    void EnableShuffleGroup(bool enable);
    // The controls that follow "E&nable": odds list, its label and the warning.
    void EnableShuffleDetails(bool enable);

    CMainFrame* frame;
    GameSettings& settings;
    // The settings as the page found them when it was initialised.
    int32_t initialGameType = 0;
    int32_t initialCardCount = 0;
    int32_t initialShuffleOdds = 0;
    int32_t initialCheatEnabled = 0;
    int32_t initialTimerEnabled = 0;
    int32_t initialTimerBeep = 0;
    int32_t initialRandomShuffle = 0;
    int32_t initialInvisibleBack = 0;
    int32_t initialMixMatched = 0;
    int32_t initialWarnOnShuffle = 0;
    int32_t initialWindowColor = 0;
};
