// The file-error report: message and cause texts from the string resources.
#include "platform/ui/FileErrorBox.h"

#include "platform/core/ResourceSource.h"
#include "platform/ui/MessageBox.h"

#include <array>

namespace platform::ui {
namespace {

// Turns a file exception into one sentence and shows it with the stop icon. The cause's position
// in a table selects both its string resource and its English fallback, and the text found goes
// into the message beside the file name.
struct CauseText {
    platform::FileError cause;
    const char* fallback;
};

// Every cause in string order; the last one also stands for a cause that was not recorded.
constexpr std::array<CauseText, 10> kFileErrorCauses = {{
    {platform::FileError::FileNotFound, "the file does not exist"},
    {platform::FileError::PathNotFound, "the folder does not exist"},
    {platform::FileError::InvalidName, "the name is not valid"},
    {platform::FileError::AccessDenied, "access is denied"},
    {platform::FileError::SharingViolation, "another program is using the file"},
    {platform::FileError::AlreadyExists, "the file already exists"},
    {platform::FileError::DirectoryNotEmpty, "the folder is not empty"},
    {platform::FileError::DiskFull, "the storage is full"},
    {platform::FileError::IoError, "the storage could not be read or written"},
    {platform::FileError::None, "the cause is not known"},
}};

} // namespace

QString fileReadErrorText(const platform::FileException& error) {
    // Starting at the last row makes a cause missing from the table read as "the cause is not
    // known".
    std::size_t index = kFileErrorCauses.size() - 1;
    for (std::size_t i = 0; i < kFileErrorCauses.size(); ++i) {
        if (kFileErrorCauses[i].cause == error.cause())
            index = i;
    }
    // The row index is the offset from the first ID: AccessDenied at index 3 reads 61721 + 3 =
    // 61724, so moving a row changes its resource.
    const QString cause = platform::stringResource(kFirstFileErrorCause + static_cast<unsigned>(index),
                                                   kFileErrorCauses[index].fallback);
    // One arg() call fills both markers in a single pass, so a "%2" inside the file name stays as
    // it is.
    return platform::stringResource(kFileReadErrorMessage, "%1 could not be read: %2.")
        .arg(error.fileName(), cause);
}

void fileReadErrorBox(const platform::FileException& error) {
    messageBox(fileReadErrorText(error), MessageIcon::Stop);
}

} // namespace platform::ui
