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

// Byte-fed receiver. It hunts for 5A, wants A5 next (a wrong second byte is dropped,
// not examined as a new start), collects the header and, for 'x', the announced rest.
// An 'x' header whose name or frame cannot fit is refused (answered by
// refused_frame_answer): the receiver then drops every byte until the line has been
// quiet for the inter-byte timeout, so the refused payload is never read as requests.
class receiver {
public:
    enum class event { none, frame, refused };

    // `now_ms` is any monotonic clock in milliseconds.
    event feed(uint8_t byte, int64_t now_ms);
    // The frame just completed (valid after event::frame until the next feed); after
    // event::refused, the refused frame's header.
    const QByteArray& frame() const { return buf; }
    int received() const { return count; }
    void reset();

private:
    QByteArray buf;
    int count = 0;         // bytes of the current frame; 0 while hunting
    int expected = k_header_len;
    bool drain = false;    // a refused frame's bytes are being dropped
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
// the frame was the identify command. Every store is answered with the header
// unchanged, also one that stores nothing (a kind or name the link does not take, a
// list the list would not read back whole (measure_setup::list_replacement_fault), a
// write that fails): the PC tells a refusal from a lost frame, and a listing tells it
// what was stored. 'n', 's' and 'u' that cannot be served (no such kind or index, a
// file that is not a regular file, cannot be read, or is larger than k_send_file_max)
// answer the header unchanged too. What is refused is logged with its cause.
QByteArray handle_frame(const QByteArray& frame, context& ctx, bool* identified = nullptr);

// The answer to a store frame the receiver refused (a name or frame beyond its
// buffers), given its header: the header unchanged, as every refused store; the log
// says why.
QByteArray refused_frame_answer(const QByteArray& header);

} // namespace pclink
