#pragma once

class TextCase;
class TextField;

// Short-entry upper-casing of the line-up fields: an entry of at most two UTF-16 units (a shirt
// number, initials) is replaced by its upper-case form by the device's language; a longer entry
// stays exactly as typed.
void upperCaseShortEntry(TextField &field, const TextCase &textCase);
