// Duvo32's entry point: the application object runs start-up, the loop and exit.
#include "cgameapp.h"

int main(int argc, char* argv[])
{
    CGameApp app(argc, argv);
    return app.Run();
}
