// The soak's answers to the program's dialogs: whatever dialog an action opens is filled with
// random values (in range, out of range, not numbers) and ended with one of its buttons or its
// close box, as a hurried user would.
#pragma once

#include <cstdint>
#include <string>

// Answers the dialogs shown from the next pass of an event loop on (a modal dialog's own loop
// when the action opens one), from a seed of the soak's; each answer is noted in the log.
void ArmDialogAnswers(uint32_t seed, void (*note)(const std::string&));
// Answers what is still shown after an action (a modeless dialog), between passes of the loop.
void AnswerModelessDialogs(uint32_t seed, void (*note)(const std::string&));
// Stops looking for dialogs to answer (at the end of an action).
void DisarmDialogAnswers();
// Closes any dialog an action left open (a modeless one), noting it.
void CloseDialogsLeftOpen(void (*note)(const std::string&));
