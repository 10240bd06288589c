#pragma once
// The record of a calibration change in progress: its format and parser, the scope that
// writes it before the change's first store and retires it after the last, and the
// start's undo of a change a stop cut short.
#include "app/writer/file_writer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// --- the record's format ----------------------------------------------------------------
// The files a calibration change may store, by their names in the settings folder; each
// is put back from the record.
const QStringList& calibration_change_files();

// One file as the record holds it: not there, its bytes, or an entry that was not read
// (a link to a device, a file over its bound), kept by a mark of what stood there.
struct change_record_entry {
    enum kind_t { absent, bytes, unread };
    QString name;
    kind_t kind = absent;
    QByteArray data; // the bytes, or the mark of an entry not read
};

// A record: the files before the change, or the mark that the change stored all it
// stores (complete), which no start undoes.
struct change_record {
    bool complete = false;
    QVector<change_record_entry> entries;
};

// The record's text: a head line, then a line per file ("<name> absent", "<name> bytes
// <n>" followed by the n bytes and a line feed, "<name> unread <mark>"), or the line
// "complete", then "end".
QByteArray change_record_text(const change_record& record);
// The record a text holds: false for anything change_record_text never writes (a cut, a
// count that runs past the text or over its file's bound, a name of no such file or told
// twice, a missing "end", bytes after it), with `record` then left empty.
bool parse_change_record(const QByteArray& text, change_record* record);

// --- a change of the stored calibration ---------------------------------------------------
// A calibration change stores several files one after the other, each whole: the settings
// of its sweep and kits, the last calibration, the full-band kit's two files. While one
// runs, what those files held before it is kept in one record beside them, written before
// its first store. Once it has stored all it stores (or put back what it had stored), the
// record is first marked complete, then removed: a stop before the mark leaves a record
// the next start undoes the change from (undo_cut_calibration_change), a stop after it
// one the start only removes, keeping the files. Scopes nest: the outermost one records.
//
// A record the start could not put back stays for the next start to try again, holding
// the files still to put back. Each store of this run to one of them takes it out of the
// record before it is stored, never after; a change recorded meanwhile keeps them in its
// own record, and at its end leaves a record of those it did not make its own (a
// calibration makes its sweep and kit its own). A record that cannot be rewritten so is
// given up (removed, which needs no room) and the user told which files stay as they are;
// one that cannot be given up either refuses the store a later start would undo.
class calibration_change_scope {
public:
    calibration_change_scope();
    ~calibration_change_scope();
    calibration_change_scope(const calibration_change_scope&) = delete;
    calibration_change_scope& operator=(const calibration_change_scope&) = delete;
};
// Ends the record of the change in progress now, as its outermost scope would: for a
// change that failed and put back what it had stored, before the box that says so waits
// for its key (a stop at the box must not tell that change again as one cut short). What
// the change stores after it runs without a record.
void end_calibration_change_record();

// Called (on the thread of the change) when the record of a change could not be written
// and the change may still store a file (the disk takes the smallest of them, or something
// stands in the record's place), before it stores anything: the change then runs without
// one, which the user is told (nullptr: the log alone says so). A disk that takes none of
// its files refuses the change's own stores, which tell it.
void set_change_record_not_written_teller(void (*tell)(write_failure cause));
// Called (on the storing thread, nothing held) when a record the start could not put back
// was given up, for want of room to rewrite it: the files (names in the settings folder)
// that no start puts back any more, and why.
void set_left_record_given_up_teller(void (*tell)(const QStringList& files, write_failure cause));
// At the program's end: ends the record of a change that stored all it stores but whose
// record could not be ended then, where the disk takes that now. False when it stays.
bool end_change_record_left_open();
// Called (on the thread of the change, nothing held) when a change stored all it stores but
// its record could be neither marked complete nor removed: until a later store or change
// ends it, the next start would undo that change.
void set_change_record_not_ended_teller(void (*tell)(write_failure cause));

// What stood in the record's place that was no record.
enum class not_a_record { none, folder, fifo, link, device, socket, too_large };

// What undo_cut_calibration_change found and did.
struct cut_change_undo {
    bool found = false;      // something stood in the record's place
    bool undone = false;     // a change cut short: every file it covers is as before it
    bool complete = false;   // a change that had stored all: its files are kept
    bool unreadable = false; // a record that cannot be read: the files kept as they are
    not_a_record other = not_a_record::none; // no record at all, removed or set aside
    QString set_aside_as;    // where that was moved (a folder with entries), else empty
    bool stays = false;      // it could be neither set aside nor removed: still there
    write_result stays_why;  // and why not
    // A change cut short whose files could not all be put back: those files (names in
    // the settings folder), why (the first cause the disk gave) and whether the full-band
    // kit's pair is among them. The record stays for the next start to try again.
    QStringList not_put_back;
    QVector<write_result> why_not; // for each of those, what the disk told
    write_failure cause = write_failure::none;
    bool kit_files = false;
    // Whether the files hold one state: nothing found, put back, complete, or no record.
    bool files_whole() const { return !found || undone || complete || other != not_a_record::none; }
};
// Run by the start before it reads the settings: puts back the files of a calibration
// change cut short. A record that cannot be read stays until drop_unreadable_change_record.
cut_change_undo undo_cut_calibration_change();
// Once the start has read the settings: each store of this run to a file a record left
// at start covers takes that file out of the record before it is stored (rewritten
// without it, removed when it covers none), so that no later start puts back what this
// run stored.
void follow_stores_over_left_change_record();
// Removes the unreadable record the start found, once the calibration it leaves off is
// stored off (or there is none): false, with the record kept for the next start to tell
// again, when it cannot be removed.
bool drop_unreadable_change_record();
// For tests that play a process killed and then the next one in the same process: forgets
// what this run knew of the records (one it could not end, one left at start), as a new
// process holds it before its start.
void forget_change_records_as_a_new_process();

// The record's file name in the settings directory, and the name a change tries the room
// left under when its record does not fit.
extern const QString k_calibration_change_record;
extern const QString k_change_room_probe;
