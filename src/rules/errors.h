// The errors the program reports by number (seam::ReportError), each with the text its error
// box shows. Every layer that can fail reports through the seam, so the numbers live beside it.
#pragma once

#include "platform/language.h"

constexpr int ErrorMainWindow = 1;          // the main window could not be made
constexpr int ErrorSaveSettings = 2;        // settings.stg could not be written
constexpr int ErrorLoadSettings = 3;        // settings.stg could not be opened
constexpr int ErrorComputerCannotMove = 4;  // the computer's turn found no move to play
constexpr int ErrorHelpFileMissing = 5;     // help.txt could not be opened
constexpr int ErrorTokenMissing = 7;        // a marble landed on a token the list lacks

// The fixed text of an error number ("Unknown Error." for a number without one), in English;
// the error box shows it in the player's language.
constexpr const char* ErrorText(int number) {
    switch (number) {
        case ErrorMainWindow:
            return VANTARO_TEXT("Errors",
                                "An error has occurred during creation of the main window.");
        case ErrorSaveSettings:
            return VANTARO_TEXT("Errors",
                                "Unable to save the settings - make sure this disk is not locked.");
        case ErrorLoadSettings:
            return VANTARO_TEXT("Errors",
                                "Unable to load settings - the default settings will be used.");
        case ErrorComputerCannotMove:
            return VANTARO_TEXT("Errors", "The computer player has errored and cannot move.");
        case ErrorHelpFileMissing:
            return VANTARO_TEXT("Errors", "Unable to locate help file.");
        case ErrorTokenMissing:
            return VANTARO_TEXT("Errors", "Error: 01");
        default:
            return VANTARO_TEXT("Errors", "Unknown Error.");
    }
}
