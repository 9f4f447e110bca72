#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "world/content_check.hpp"

// What the program makes sure of before it shows the game, so that a broken set-up ends with one
// clear line instead of a game that errs on every click.

// Makes the data folder (and its parents) and writes and removes a file in it. Returns the line
// that says which folder failed and why, or nothing when saves can be kept there.
std::optional<std::string> check_data_folder(const std::filesystem::path& folder);

// Checks that the content folder holds a pack the game can play with: settings.ini, and in its
// text/ folder every asset of the content table, each read as the game reads it. Returns the line
// that names the folder or file and the fault, or nothing.
std::optional<std::string> check_content_folder(const std::filesystem::path& folder);
// The same, keeping the pack it read and the faults its check found in `read` when it passes.
std::optional<std::string> check_content_folder(const std::filesystem::path& folder,
                                                std::optional<game::checked_pack>& read);

// Checks the settings loaded from the pack and the environment that saves need: KEY_64 and IV_64
// as the save cipher takes them. Returns the line that names the setting and what it needs (never
// its value), or nothing.
std::optional<std::string> check_settings();
