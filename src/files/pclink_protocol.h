#pragma once
// The PC-link protocol without a port: the byte-fed frame receiver, the command
// handler and the answer builders. A request is a 12-byte header 5A A5, command,
// kind, spare, index, name length (u16 LE), data length (u32 LE); only the store
// command 'x' carries a name, the data and one closing byte behind it.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace pclink {

constexpr int k_header_len = 12;
// Largest frame the receiver takes: header, name, data and closing byte.
constexpr int k_frame_capacity = 102400;
// Longest stored file name (the name buffer keeps one byte for its closing zero).
constexpr int k_name_capacity = 254;
// A frame whose next byte is later than this is abandoned: a PC that stopped half-way
// must not have its next request read as the rest of the old one.
constexpr int64_t k_interbyte_timeout_ms = 500;
// Longest line a summary ('u') sends: the header lines of the data files are far
// shorter. A longer one is cut there, so that a file with no line end is not read whole;
// six such lines still fit the answer's 16-bit length.
constexpr int k_summary_line_max = 4096;
// Largest file 's' sends: a picture of the screen, the largest file the instrument
// writes, stays below 1.6 MB. A larger file is not read: it is refused as one that
// cannot be read (the header unchanged) and the program's log says why.
constexpr qint64 k_send_file_max = 4 * 1024 * 1024;
constexpr uint8_t k_start1 = 0x5A;
constexpr uint8_t k_start2 = 0xA5;
// File kinds 0..2 are listed; 3 and 4 are the signal-standard and cable lists.
constexpr int k_listed_kinds = 3;
constexpr int k_kinds = 5;

// Version numbers sent by '_' (software) and 'd' (hardware).
extern const int32_t g_sw_version_numbers[3];
extern const int32_t g_hw_version_numbers[3];

// Why a store kept nothing. A store kept is answered with its header unchanged; one
// that kept nothing with its header marked in the spare byte (byte 4) by the cause's
// code, so that the PC tests one byte and learns the cause as well.
enum class refusal : uint8_t {
    none = 0,
    kind = 1,      // a file kind the link does not store (above 4)
    name = 2,      // a name the data folders do not take (one that would leave its folder,
                   // of another type, hidden ...)
    list = 3,      // a list holding no row, or a line the instrument would not read as one
    write = 4,     // the file could not be written (write-protected, a full disk, a folder
                   // or a link where the file would go)
    too_large = 5, // a name or frame beyond the link's buffers
    cut_short = 6, // the frame stopped before its announced end
};
// Set beside the code when the request's own spare byte already held the code, so that
// a refusal always differs from the header sent; the cause is byte 4 without this bit.
constexpr uint8_t k_refusal_flip = 0x80;

// The answer to a store that kept nothing: `header` (the request's 12 bytes) with byte
// 4 := the code of `why`, or the code with k_refusal_flip when byte 4 already held the
// code. It differs from the header sent in byte 4 and only there.
QByteArray refusal_answer(const QByteArray& header, refusal why);

// Byte-fed receiver. It hunts for 5A, wants A5 next (a wrong second byte is dropped,
// not examined as a new start), collects the header and, for 'x', the announced rest.
// An 'x' header whose name or frame cannot fit is refused at once (event refused): the
// receiver then drops exactly the bytes the header announced (name, data, closing byte)
// and reads the next request from the byte after them. A frame, or a refused frame's
// rest, on which the line stays quiet for longer than k_interbyte_timeout_ms is given
// up: a store whose header was read whole is then cut short (event cut_short), told by
// the first byte that comes late or by expire().
class receiver {
public:
    enum class event { none, frame, refused, cut_short };

    // `now_ms` is any monotonic clock in milliseconds. A byte that comes late gives up
    // the frame before it (the event is that frame's) and is then taken as the first of
    // a new one.
    event feed(uint8_t byte, int64_t now_ms);
    // Gives up what the line has been quiet on for longer than the timeout as of
    // `now_ms`: cut_short for a store whose header was read whole, else none.
    event expire(int64_t now_ms);
    // True while a frame or a refused frame's rest is awaited: the owner calls expire()
    // once the line has been quiet from quiet_since() for the timeout.
    bool waiting() const { return count > 0 || drain_left > 0; }
    int64_t quiet_since() const { return last_ms; }
    // After event::frame the whole frame; after refused or cut_short its header. Valid
    // until the next feed or expire.
    const QByteArray& frame() const { return done; }
    // After cut_short, the bytes of that frame that had come.
    int cut_after() const { return cut_count; }
    void reset();

private:
    QByteArray buf;
    QByteArray done;
    int count = 0;          // bytes of the current frame; 0 while hunting
    int expected = k_header_len;
    int64_t drain_left = 0; // bytes of a refused frame still to drop
    int cut_count = 0;
    int64_t last_ms = 0;
};

// Where the link finds its files: folders relative to `root` (the working directory
// when empty) and the two list files in the settings directory.
struct context {
    QString root;
    QString data_dir;               // settings directory, relative to root
    QByteArray board_id;            // the first 7 bytes identify the device
    QStringList names[k_listed_kinds]; // latest listing of kinds 0..2
};

// Folder ("CalibrationData/", "MeasureData/") and name pattern ("*.csv", "*.jpg") of a
// listed kind 0..2.
QString kind_folder(int kind);
QString kind_pattern(int kind);
// Path of a list file kind 3 or 4: data_dir + "/signal_para.csv" or "/cable_para.csv".
QString list_file_path(const QString& data_dir, int kind);

// The regular, visible files of a listed kind's folder that match its pattern, sorted
// by name ignoring case; names without folder.
QStringList list_files(const QString& root, int kind);

// True for a name the store command may write into a listed kind's folder: a name the
// data-folder name rule accepts (data_file_name.h), of at most k_name_capacity bytes,
// that matches the kind's pattern.
bool is_storable_name(const QByteArray& name, int kind);

// Answer builders; `header` is the request's 12 bytes.
QByteArray name_answer(const QByteArray& header, const QByteArray& name);
QByteArray file_answer(const QByteArray& header, const QByteArray& path, const QByteArray& data);
// `lines` are the lines as read, line ends included; fewer than `wanted` are padded
// with empty lines.
QByteArray summary_answer(const QByteArray& header, const QByteArray& path,
                          const QList<QByteArray>& lines, int wanted);

// Runs one complete frame and returns the bytes to send (empty: no answer, only for a
// command letter from 'n' up that the link does not know). `identified` is set when
// the frame was the identify command. A store kept is answered with the header
// unchanged; every store that keeps nothing with refusal_answer: a kind or name the
// link does not take, a list the list would not read back whole
// (measure_setup::list_replacement_fault), a write that fails. 'n', 's' and 'u' that
// cannot be served (no such kind or index, a file that is not a regular file, cannot be
// read, or is larger than k_send_file_max) answer the header unchanged, which no name,
// file or summary answer can be. What is refused is logged with its cause.
QByteArray handle_frame(const QByteArray& frame, context& ctx, bool* identified = nullptr);

// The answer to a store frame the receiver refused (a name or frame beyond its
// buffers), given its header: refusal too_large; the log says why.
QByteArray refused_frame_answer(const QByteArray& header);
// The answer to a store the receiver gave up on, cut short after `received` of its
// bytes, given its header: refusal cut_short; the log says so.
QByteArray cut_short_answer(const QByteArray& header, int received);

} // namespace pclink
