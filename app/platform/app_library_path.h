#pragma once
// The file of the application library this code was loaded from (platform-specific, Qt-free); empty when the
// system cannot say.

#include <filesystem>

std::filesystem::path appLibraryPath();
