// The name dialog for a new Hall of Fame entrant.
#pragma once

#include "cdialog.h"

class QLineEdit;

class CHighScoreDlg : public CDialog {
public:
    explicit CHighScoreDlg(QWidget* parent);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id) override;
    void OnOK() override;

private:
    void OnNameChanged();
    void OnHighScores();

    QLineEdit* nameEdit;  // the name field
};
