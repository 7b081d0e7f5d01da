#pragma once

// Writing an output file: project files, print-outs, exported pictures and every -o of kio-cli.
// Plain C++ on POSIX.
//
// - "-" is standard output (where the caller allows it);
// - a character device or a FIFO is written to directly, never replaced by a regular file;
// - a symbolic link keeps pointing at its file, which is replaced; in a sticky folder that anyone may
//   write to (/tmp), a link is followed only when it belongs to the user or to the folder's owner, as
//   the kernel's protection of such folders has it, also for links that name folders on the way;
// - a folder is refused, and so are block devices and sockets;
// - any other target is written to a temporary file in its folder and only then linked in or renamed
//   over it, so a failed write leaves the previous file intact. The temporary file has no name while
//   it is written (a writer killed half-way leaves nothing behind); where the file system does not
//   offer unnamed files, it is a hidden file beside the target. A replaced file keeps its owner and
//   permissions where the process may set them; a file without write permission is refused unless
//   the user confirmed it.

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kio {

class EOutputFileError : public std::runtime_error {
public:
    enum class TReason {
        NoName,      // the path is empty
        Folder,      // the target is a folder
        ReadOnly,    // a file without write permission, not confirmed
        Unsupported, // a block device or a socket
        ForeignLink, // a symbolic link of another user in a shared sticky folder
        Failed       // the system refused (message carries its reason)
    };
    EOutputFileError(TReason reason, const std::string& message)
        : std::runtime_error(message), FReason(reason) {}
    TReason Reason() const { return FReason; }

private:
    TReason FReason;
};

struct TOutputOptions {
    // "-" names standard output (the command line's -o -); otherwise it is a file called "-".
    bool DashIsStandardOutput = false;
    // The user confirmed replacing a file that has no write permission.
    bool ReplaceReadOnly = false;
};

// The target is an existing regular file (links followed) that this process may not write to: no
// write permission for it, or no write bit at all (which binds the administrator too).
bool IsReadOnlyOutputFile(const std::string& path);

// Writes `bytes` to the target as described above. Throws EOutputFileError whose message begins with
// the path given.
void WriteOutputFile(const std::string& path, std::string_view bytes, const TOutputOptions& options = {});

// The same for content that is produced in pieces, so that a long document is never held whole:
// `produce` hands each piece to the sink, which writes it at once and throws EOutputFileError when the
// write fails. An exception of `produce` leaves the previous file as it was (a device or standard
// output keeps what was written up to then).
using TOutputSink = std::function<void(std::string_view)>;
void WriteOutputFileStreamed(const std::string& path, const std::function<void(const TOutputSink&)>& produce,
                             const TOutputOptions& options = {});

} // namespace kio
