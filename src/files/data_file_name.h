#pragma once
// The one rule for the name of a file in a data folder, whichever way it comes in: a
// name part typed in the save dialog, a file picked for import or delete, a file the PC
// link stores, a file copied in from the external disk. A name one door lets in must
// be one the others can open and delete again.
#include <QString>

// The most bytes a name takes on the disk (the file systems' limit).
constexpr int k_file_name_bytes_max = 255;

// Why `name` cannot be (part of) a file name on internal or USB storage: a folder
// separator, "..", a character FAT storage refuses (: * ? " < > |), a control
// character, a leading or trailing blank or dot, more than k_file_name_bytes_max bytes
// as the disk stores it. Empty when it can.
QString data_file_name_problem(const QString& name);

// A non-empty name that passes the rule: one plain file inside its folder.
bool is_data_file_name(const QString& name);
