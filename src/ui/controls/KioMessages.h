#pragma once

// Error and information messages with an OK button. Tests replace the box by a hook that receives
// the exact text, so that no modal window blocks them.

#include <QString>

#include <functional>

class QWidget;

namespace kio::ui {

using TMessageHook = std::function<void(const QString& text)>;

// Error message box with the dictionary texts as given (line breaks CR LF or LF CR are shown as such).
void ShowErrorMessage(QWidget* parent, const QString& text);
void ShowInformationMessage(QWidget* parent, const QString& text);

// The question before a file without write permission is replaced (Yes / No / Cancel, the save
// question's box, so its prepared answer serves the tests): true only for Yes.
bool AskReplaceReadOnlyFile(QWidget* parent, const QString& path);

// How many error and information messages were shown so far: a check that compares the count before
// and after knows whether it spoke.
unsigned MessageCount();

// Replaces every following message box by `hook` (an empty hook restores the boxes).
void SetMessageHookForTesting(TMessageHook hook);

} // namespace kio::ui
