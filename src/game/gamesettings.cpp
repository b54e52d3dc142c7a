// Storage for the program-wide settings record and run-time globals.
#include "gamesettings.h"

GameSettings gameSettings;
int screenWidth = 0;
int32_t newGameRequired = 0;
std::string highScoreName;
int32_t hallOfFameFromNameDialog = 0;
