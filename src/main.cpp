// Duvo32's entry point: the command line, then the application object runs start-up, the loop and exit.
#include <optional>

#include "cgameapp.h"
#include "commandline.h"

int main(int argc, char* argv[])
{
    CGameApp::NameApplication();
    // Help and version are answered before the window system is opened, so they need no display.
    if (const std::optional<int> answered = AnswerInformationOptions(argc, argv))
        return *answered;
    std::optional<CGameApp> app;
    {
        const DisplayRequired displayRequired;
        app.emplace(argc, argv);
    }
    return app->Run();
}
