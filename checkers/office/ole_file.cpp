/*
 * Opens a compound file through libgsf and reads its streams by path. Open hands the root object
 * to an OleFile, which owns that reference until its destructor. The lookups all go through
 * ChildAt, which walks down from the root anew on each call. Objects obtained on the way sit in an
 * InputPtr, so the early returns release them.
 */
#include "checkers/office/ole_file.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-utils.h>

#include <mutex>

namespace office {
namespace {

    struct GObjectUnref {
        void operator()(void* object) const
        {
            if (object)
                g_object_unref(object);
        }
    };
    using InputPtr = std::unique_ptr<GsfInput, GObjectUnref>;

    // Empty parts are dropped, so "/a//b/" gives "a" and "b". An empty path gives no parts and
    // thereby names the root.
    std::vector<std::string> SplitPath(std::string_view path)
    {
        std::vector<std::string> parts;
        while (!path.empty()) {
            auto slash = path.find('/');
            auto part = path.substr(0, slash);
            if (!part.empty())
                parts.emplace_back(part);
            if (slash == std::string_view::npos)
                break;
            path.remove_prefix(slash + 1);
        }
        return parts;
    }

    // The child at path below root, with a reference of its own; nullptr when any level is missing.
    InputPtr ChildAt(GsfInfile* root, std::string_view path)
    {
        // The extra reference is needed because InputPtr drops one at the end; without it a lookup
        // would release the root the OleFile still uses.
        InputPtr current(GSF_INPUT(g_object_ref(root)));
        for (const std::string& name : SplitPath(path)) {
            if (!GSF_IS_INFILE(current.get()))
                return nullptr;
            current.reset(gsf_infile_child_by_name(GSF_INFILE(current.get()), name.c_str()));
            if (!current)
                return nullptr;
        }
        return current;
    }

    // Storages list their children; a stream answers -1.
    bool IsStorage(GsfInput* input) { return GSF_IS_INFILE(input) && gsf_infile_num_children(GSF_INFILE(input)) >= 0; }

    // Takes ownership of gerror and frees it even when the caller wants no text.
    void TakeError(GError* gerror, std::string* error, const char* fallback)
    {
        if (error)
            *error = gerror && gerror->message ? gerror->message : fallback;
        if (gerror)
            g_error_free(gerror);
    }

} // namespace

std::unique_ptr<OleFile> OleFile::Open(const std::string& path, std::string* error)
{
    static std::once_flag initialised;
    std::call_once(initialised, [] { gsf_init(); });

    GError* gerror = nullptr;
    InputPtr input(gsf_input_stdio_new(path.c_str(), &gerror));
    if (!input) {
        TakeError(gerror, error, "cannot open the file");
        return nullptr;
    }
    GsfInfile* root = gsf_infile_msole_new(input.get(), &gerror);
    if (!root) {
        TakeError(gerror, error, "not a compound document file");
        return nullptr;
    }
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<OleFile>(new OleFile(root));
}

OleFile::OleFile(GsfInfile* root)
    : m_root(root)
{
}

OleFile::~OleFile() { g_object_unref(m_root); }

std::optional<std::vector<std::uint8_t>> OleFile::ReadStream(std::string_view path) const
{
    InputPtr stream = ChildAt(m_root, path);
    if (!stream || IsStorage(stream.get()))
        return std::nullopt;
    gsf_off_t size = gsf_input_size(stream.get());
    if (size < 0 || static_cast<std::uint64_t>(size) > kMaxStreamSize)
        return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A size of zero skips the read, so an empty stream comes back as an empty vector and not as
    // nullopt.
    if (size > 0 && !gsf_input_read(stream.get(), bytes.size(), bytes.data()))
        return std::nullopt;
    return bytes;
}

// The size is not looked at: a stream above kMaxStreamSize gives true here but nullopt from
// ReadStream.
bool OleFile::HasStream(std::string_view path) const
{
    InputPtr stream = ChildAt(m_root, path);
    return stream && !IsStorage(stream.get());
}

std::vector<std::string> OleFile::Children(std::string_view storage) const
{
    std::vector<std::string> names;
    InputPtr folder = ChildAt(m_root, storage);
    // A missing storage, or a path that names a stream, gives the same empty list as a storage
    // without children.
    if (!folder || !IsStorage(folder.get()))
        return names;
    GsfInfile* infile = GSF_INFILE(folder.get());
    int count = gsf_infile_num_children(infile);
    for (int i = 0; i < count; ++i) {
        const char* name = gsf_infile_name_by_index(infile, i);
        names.emplace_back(name ? name : "");
    }
    return names;
}

} // namespace office
