#pragma once
// The box that tells a copy's or deletion's outcome (file_op_report).
#include "files/file_manager_core.h"

class QObject;
enum class box_kind;

// Shows `told` in a box of `kind`, the keypad handed over from `owner`, titled by its
// outcome where it has one, else by its level; its lists cut by whole names to the
// room of the box. Nothing when its first line is empty.
void run_report_box(QObject* owner, const file_op_report& told, box_kind kind);
