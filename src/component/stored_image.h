// Pictures kept in the project's IMAGES table, plain or as a one-file zip archive.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "data/picture.h"

namespace vantprint {

struct Component;

inline constexpr const char* kCannotDisplayPicture = "Cannot Display This File Format.";

// The picture with this IMAGEID, or the text kCannotDisplayPicture when the stored bytes (or the
// archive) do not hold a picture or there is no such row. Work files go to the component's
// tmpPath under names no other run can take, and are removed afterwards.
std::variant<Picture, std::string> LoadStoredImage(Component& c, std::int32_t imageId);

}  // namespace vantprint
