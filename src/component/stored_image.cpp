#include "component/stored_image.h"

#include "component/zip_library.h"

#include "component/component.h"
#include "component/query_helpers.h"

namespace vantprint {

namespace {

// A stored picture is small; an archive that unpacks to more than this is not one.
constexpr zip_uint64_t kLargestPicture = 64u << 20;

// The one file of a zip archive held in memory; empty when the bytes are not such an archive.
Bytes UnpackSingleFile(const Bytes& archive) {
  Bytes out;
  zip_error_t error;
  Zip().zip_error_init(&error);
  zip_source_t* source = Zip().zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
  if (!source) {
    Zip().zip_error_fini(&error);
    return out;
  }
  zip_t* zip = Zip().zip_open_from_source(source, ZIP_RDONLY, &error);
  if (!zip) {
    Zip().zip_source_free(source);
    Zip().zip_error_fini(&error);
    return out;
  }
  const zip_int64_t entries = Zip().zip_get_num_entries(zip, 0);
  for (zip_int64_t i = 0; i < entries; ++i) {
    zip_stat_t stat;
    if (Zip().zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat) != 0) continue;
    const char* name = stat.name ? stat.name : "";
    size_t length = std::char_traits<char>::length(name);
    if (length > 0 && name[length - 1] == '/') continue;  // a folder entry
    if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > kLargestPicture) break;
    zip_file_t* file = Zip().zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
    if (!file) break;
    out.resize(stat.size);
    zip_int64_t read = Zip().zip_fread(file, out.data(), stat.size);
    Zip().zip_fclose(file);
    if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) out.clear();
    break;
  }
  Zip().zip_discard(zip);
  Zip().zip_error_fini(&error);
  return out;
}

}  // namespace

std::variant<Picture, std::string> LoadStoredImage(Component& c, std::int32_t imageId) {
  Recordset rs = ROsqlString(c, "SELECT * FROM IMAGES WHERE IMAGEID = " + std::to_string(imageId));
  if (rs.IsEOF()) return std::string(kCannotDisplayPicture);
  const Value& stored = rs.Field("IMAGE");
  Bytes bytes;
  if (stored.Kind() == ValueKind::Binary) bytes = stored.BytesRef();
  const bool compressed = rs.Field("COMPRESSED").Number() != 0;
  CloseRecordset(rs);
  // The archive and the picture are read in memory, so no work file can be taken over or left
  // behind.
  if (compressed) bytes = UnpackSingleFile(bytes);
  Picture picture = DecodePicture(bytes);
  if (picture.Empty()) return std::string(kCannotDisplayPicture);
  return picture;
}

}  // namespace vantprint
