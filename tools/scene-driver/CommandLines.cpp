#include "tools/scene-driver/CommandLines.h"

#include <iostream>
#include <string>

void CommandLines::run()
{
    std::string text;
    while (std::getline(std::cin, text))
        emit line(QString::fromStdString(text));
}
