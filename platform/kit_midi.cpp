// The check a MIDI file passes before the synthesizer sees it. The synthesizer's player loads
// a looping track again and again on the audio thread until it loads, so a file it cannot
// read (a track cut short, a length past the end, an event it does not know) keeps that thread
// busy for ever and blocks every later stop. The file is walked here event by event first.
#include <cstdint>

#include "platform/kit.h"

namespace {

const int kMaxTracks = 64;

uint32_t Be16(const unsigned char* p) { return (static_cast<uint32_t>(p[0]) << 8) | p[1]; }
uint32_t Be32(const unsigned char* p) { return (Be16(p) << 16) | Be16(p + 2); }

bool Tag(const unsigned char* p, const char* tag) {
    return p[0] == tag[0] && p[1] == tag[1] && p[2] == tag[2] && p[3] == tag[3];
}

// One track's events from `at` to `end`; adds the track's length in ticks to *ticks.
class TrackWalk {
public:
    TrackWalk(const unsigned char* data, size_t at, size_t end) : data_(data), at_(at), end_(end) {}

    const char* Walk(uint64_t* ticks) {
        unsigned running = 0;  // the last channel status, for data bytes without one
        for (;;) {
            uint32_t delta = 0;
            if (const char* why = Number(&delta)) return why;
            *ticks += delta;
            if (at_ >= end_) return "an event runs past the end of its track";
            unsigned status = data_[at_];
            if (status < 0x80) {
                if (running == 0) return "a data byte comes without a status";
                status = running;  // the byte is the event's first data byte
            } else {
                ++at_;
            }
            if (status < 0xF0) {
                running = status;
                const unsigned kind = status & 0xF0;
                const size_t bytes = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
                if (end_ - at_ < bytes) return "an event runs past the end of its track";
                for (size_t i = 0; i < bytes; ++i)
                    if (data_[at_ + i] >= 0x80) return "a channel event has a status byte for data";
                at_ += bytes;
                continue;
            }
            running = 0;
            if (status == 0xF0) {
                uint32_t length = 0;
                if (const char* why = Number(&length)) return why;
                if (end_ - at_ < length) return "a system exclusive event runs past its track";
                at_ += length;
                continue;
            }
            if (status != 0xFF) return "an event of an unknown kind";
            if (at_ >= end_) return "an event runs past the end of its track";
            const unsigned type = data_[at_++];
            uint32_t length = 0;
            if (const char* why = Number(&length)) return why;
            if (end_ - at_ < length) return "a meta event runs past its track";
            const unsigned char* body = data_ + at_;
            at_ += length;
            switch (type) {
                case 0x2F:  // end of track
                    return length == 0 ? nullptr : "the end of a track has a body";
                case 0x51:  // tempo
                    if (length != 3) return "a tempo event has the wrong length";
                    if ((body[0] | body[1] | body[2]) == 0) return "a tempo of zero";
                    break;
                case 0x54:
                    if (length != 5) return "an SMPTE offset has the wrong length";
                    break;
                case 0x58:
                    if (length != 4) return "a time signature has the wrong length";
                    break;
                case 0x59:
                    if (length != 2) return "a key signature has the wrong length";
                    break;
                default:
                    break;
            }
        }
    }

private:
    // A variable-length number of at most four bytes.
    const char* Number(uint32_t* value) {
        *value = 0;
        for (int i = 0; i < 4; ++i) {
            if (at_ >= end_) return "an event runs past the end of its track";
            const unsigned b = data_[at_++];
            *value = (*value << 7) | (b & 0x7F);
            if (b < 0x80) return nullptr;
        }
        return "a number longer than four bytes";
    }

    const unsigned char* data_;
    size_t at_;
    size_t end_;
};

}  // namespace

const char* KitCheckMidiFile(const void* bytes, size_t size) {
    const unsigned char* data = static_cast<const unsigned char*>(bytes);
    if (!data || size == 0) return "the file is empty";
    if (size > kKitMaxMidiBytes) return "the file is larger than a MIDI track can be";
    if (size < 14 || !Tag(data, "MThd") || Be32(data + 4) != 6) return "not a MIDI file";
    const uint32_t format = Be16(data + 8), tracks = Be16(data + 10), division = Be16(data + 12);
    if (format > 1) return "a MIDI format other than 0 and 1";
    if (tracks < 1 || tracks > kMaxTracks || (format == 0 && tracks != 1)) return "a track count out of range";
    if (division == 0 || (division & 0x8000) != 0) return "a time division other than ticks per beat";
    size_t at = 14;
    uint64_t longest = 0;
    for (uint32_t t = 0; t < tracks; ++t) {
        if (size - at < 8) return "a track is missing";
        if (!Tag(data + at, "MTrk")) return "a chunk other than a track";
        const uint32_t length = Be32(data + at + 4);
        at += 8;
        if (length > size - at) return "a track runs past the end of the file";
        uint64_t ticks = 0;
        if (const char* why = TrackWalk(data, at, at + length).Walk(&ticks)) return why;
        if (ticks > longest) longest = ticks;
        at += length;
    }
    // A looping track that lasts no time at all would be started again without pause.
    if (longest == 0) return "the tracks last no time";
    return nullptr;
}
