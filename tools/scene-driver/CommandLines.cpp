#include "tools/scene-driver/CommandLines.h"

#include <iostream>
#include <string>

void CommandLines::run()
{
    std::string text;
    while (std::getline(std::cin, text)) {
        // A script saved with CRLF line ends: the CR is not part of the command.
        if (text.ends_with('\r'))
            text.pop_back();
        emit line(QString::fromUtf8(text));
    }
}
