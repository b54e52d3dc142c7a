// The Hall of Fame dialog: the five best results, and Reset.
#pragma once

#include "cdialog.h"

class CHallOfFameDlg : public CDialog {
public:
    explicit CHallOfFameDlg(QWidget* parent);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id) override;

private:
    void OnReset();
    void ShowRow(int row, const QString& name, int score);
};
