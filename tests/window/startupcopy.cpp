// One start of the program on a folder, up to its lock: the folder is claimed
// as main() claims it, every prompt answered through the prompt layer. Each
// prompt's headline goes to stdout; the question whether another copy uses
// the folder waits for a line on stdin ("ok" answers Ok). Then "runs" or
// "refused"; a copy that runs holds the lock until stdin ends.
#include "PromptLayer.h"
#include "ShellGlobals.h"
#include "StartUp.h"

#include <QApplication>
#include <QLockFile>

#include <iostream>
#include <string>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    appDirPath = QCoreApplication::arguments().value(1);
    PromptLayer::setAnswerer([](const PromptRequest &request) -> QVariant {
        std::cout << "asked " << request.headline.toStdString() << std::endl;
        if (!request.withCancel)
            return true;
        std::string answer;
        std::getline(std::cin, answer);
        return answer == "ok";
    });
    QLockFile lock(applicationLockPath());
    const bool runs = claimApplicationFolder(lock);
    std::cout << (runs ? "runs" : "refused") << std::endl;
    if (!runs)
        return 2;
    for (std::string line; std::getline(std::cin, line);) {
    }
    return 0;
}
