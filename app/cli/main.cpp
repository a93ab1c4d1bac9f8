// volantrix: the command line. Converts a song or a folder of songs, lists a
// song's channels or checks the installation, without a window and without
// ever waiting for input. Ctrl-C ends a folder conversion before its next
// song; a second Ctrl-C ends the program at once.

#include "app/cli/CliRunner.h"
#include "platform/FileAccess.h"

#include <csignal>
#include <iostream>
#include <unistd.h>

namespace {

void OnInterrupt(int)
{
    if (CCliRunner::CancelRequested())
        ::_exit(130);
    CCliRunner::RequestCancel();
}

} // namespace

int main(int argc, char* argv[])
{
    struct sigaction action = {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);

    const std::vector<std::string> args(argv + 1, argv + argc);
    return CCliRunner::Run(args, ProgramFolder(), std::cout, std::cerr, CCliRunner::End::Process);
}
