#pragma once
// Screen helpers shared by the entry and change screens and the posting runs.
#include <string>

namespace mxv {

// Clears the screen and shows the screen's title bar.
void ShowTitleBar(const std::string& title);
// Asks for an account number (upper case, 12 characters); "!" on Esc.
std::string AskAccountNumber();
// Asks whether to delete the record shown; true on "Y".
bool AskDeleteRecord();
// The yes/no question box: one key, default "N", upper-cased; returns the reply.
std::string AskYesNo(const std::string& question);
// A wider question box: the fact on one line, the question below it with its one-key reply
// (default "N", upper-cased); returns the reply.
std::string AskYesNoAbout(const std::string& fact, const std::string& question);
// The box telling that an account number has no record; waits for a key typed after it shows.
void ShowAccountNotFound();
// For a charge or payment form whose amounts add up to 0.00: asks whether to save it anyway
// (default N); true when the form may be saved.
bool ConfirmZeroTotal();
// The same box with another text (a box wider than 44 for a text that needs it).
void ShowNotice(const std::string& text);
// What a change screen says when its save or delete is refused because another program changed
// or removed the record meanwhile.
inline const std::string kRecordChangedNotice = " RECORD CHANGED BY ANOTHER USER - READ IT AGAIN ";
// What a posting, interest or close run says when another program's run holds the books.
inline const std::string kBooksBusyNotice = " ANOTHER USER IS POSTING OR CLOSING - TRY LATER ";
// The short tone of these screens: 1300 Hz for half a timer tick.
void SoundShortTone();

}  // namespace mxv
