// Accelerators 128: the keys that send commands to the main window.
#pragma once

#include <QKeySequence>
#include <vector>

struct Accelerator {
    QKeySequence key;
    int id;
};

const std::vector<Accelerator>& MainAccelerators();
