// The About box: the program's icon, its version line and OK.
#pragma once

#include "cdialog.h"

class CAboutDlg : public CDialog {
public:
    explicit CAboutDlg(QWidget* parent);
};
