#pragma once

#include <filesystem>
#include <string>

namespace app {

/// The file in a content folder that keeps the folder's hash with the size and time of each
/// file it was computed over; it is not itself part of the content.
inline constexpr const char* CONTENT_MANIFEST = "content-manifest.txt";

/// The hash of every file under `folder` (but its manifest): their paths and bytes, in path
/// order. "" when the folder cannot be read.
std::string ContentHash(const std::filesystem::path& folder);

/// ContentHash, taken from the folder's manifest while every file still has the size and
/// time the manifest lists (a build writes one), else computed.
std::string KnownContentHash(const std::filesystem::path& folder);

/// Computes the folder's hash and writes its manifest; "" on success, else what failed.
std::string WriteContentManifest(const std::filesystem::path& folder);

}  // namespace app
