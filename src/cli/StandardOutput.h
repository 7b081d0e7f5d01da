#pragma once

// Standard output of kio-cli. A batch takes an empty or cut-off output for a finished one unless the
// tool says otherwise, so a write that fails (a full disk, a closed output) is an error like any other.

#include <streambuf>
#include <vector>

// Makes sure descriptors 0 to 2 are open before any file is: one that the caller closed stays closed
// for its purpose (reads and writes fail), and no file opened later takes its number, so nothing
// meant for standard output can land in an output or input file.
void ReserveStandardDescriptors();

// The buffer behind std::cout while the tool runs: writes to descriptor 1 and keeps the error of the
// first write that failed; nothing is written after it.
class TStandardOutputBuffer : public std::streambuf {
public:
    TStandardOutputBuffer();
    ~TStandardOutputBuffer() override;
    TStandardOutputBuffer(const TStandardOutputBuffer&) = delete;
    TStandardOutputBuffer& operator=(const TStandardOutputBuffer&) = delete;

    // The error number of the failed write, 0 while every write succeeded.
    int Error() const { return FError; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* data, std::streamsize count) override;
    int sync() override;

private:
    bool WriteOut(const char* data, std::size_t count);
    bool FlushBuffer();

    std::vector<char> FBuffer;
    int FError = 0;
};

// Throws EUsageError ("standard output: cannot be written: ...") once a write to std::cout has failed:
// long runs stop at once instead of calculating for nobody.
void CheckStandardOutput();
