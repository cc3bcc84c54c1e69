#pragma once
// What the host hands to the application: where its library lives and the entry-point arguments.

#include <string>
#include <vector>

struct EngineProject {
    std::string dataFolder;             // the "data" folder beside the executable
    std::vector<std::string> arguments; // UTF-8, without the program name
};
