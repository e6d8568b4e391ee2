// sound_encode.cpp - the package's sound encoders: mono effects as Ogg Vorbis
// (libvorbisenc), music as MP3 (LAME) with a LAME tag that makes the loop gapless.
#include <string.h>

#include <lame/lame.h>
#include <vorbis/vorbisenc.h>

#include "gen/sound.h"

// ------------------------------------------------------------------ Ogg Vorbis
static void AppendPage(const ogg_page& page, SoundBytes* out) {
    out->insert(out->end(), page.header, page.header + page.header_len);
    out->insert(out->end(), page.body, page.body + page.body_len);
}

int EncodeVorbis(const std::vector<float>& mono, int rate, float quality, int serial, SoundBytes* out) {
    out->clear();
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
        vorbis_info_clear(&info);
        return 0;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    ogg_packet head, headComment, headCode;
    vorbis_analysis_headerout(&dsp, &comment, &head, &headComment, &headCode);
    ogg_stream_packetin(&stream, &head);
    ogg_stream_packetin(&stream, &headComment);
    ogg_stream_packetin(&stream, &headCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) > 0) AppendPage(page, out);

    const size_t kChunk = 1024;
    size_t done = 0;
    int ended = 0;
    while (!ended) {
        size_t n = mono.size() - done < kChunk ? mono.size() - done : kChunk;
        if (n > 0) {
            float** buf = vorbis_analysis_buffer(&dsp, (int)n);
            memcpy(buf[0], mono.data() + done, n * sizeof(float));
            vorbis_analysis_wrote(&dsp, (int)n);
            done += n;
        } else {
            vorbis_analysis_wrote(&dsp, 0);  // end of stream
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) > 0) {
                    AppendPage(page, out);
                    if (ogg_page_eos(&page)) ended = 1;
                }
            }
        }
        if (n == 0 && !ended) {  // flush what the last pages hold
            while (ogg_stream_flush(&stream, &page) > 0) AppendPage(page, out);
            ended = 1;
        }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return !out->empty();
}

// ------------------------------------------------------------------ MP3
enum { MP3_ROLL = 1152, LAME_FIELD_MAX = 4095 };

// CRC-16 (polynomial 0x8005, reflected, start 0): the LAME tag's own check.
static unsigned TagCrc(const uint8_t* p, size_t n) {
    unsigned c = 0;
    for (size_t i = 0; i < n; i++) {
        c ^= p[i];
        for (int k = 0; k < 8; k++) c = (c & 1) ? (c >> 1) ^ 0xA001 : c >> 1;
    }
    return c;
}

// Adds `more` samples to the delay and `morePad` to the padding of the LAME tag in
// the first frame, and renews the tag's check. 1 ok.
static int WidenLameTag(uint8_t* frame, size_t size, int more, int morePad) {
    size_t at = 0;
    while (at + 36 <= size && memcmp(frame + at, "LAME", 4) != 0) at++;
    if (at + 36 > size) return 0;
    uint8_t* f = frame + at;
    if (TagCrc(frame, at + 34) != (unsigned)(f[34] << 8 | f[35])) return 0;  // not the layout we know
    int delay = (f[21] << 4) | (f[22] >> 4), pad = ((f[22] & 15) << 8) | f[23];
    delay += more;
    pad += morePad;
    if (delay > LAME_FIELD_MAX || pad > LAME_FIELD_MAX) return 0;
    f[21] = (uint8_t)(delay >> 4);
    f[22] = (uint8_t)(((delay & 15) << 4) | (pad >> 8));
    f[23] = (uint8_t)(pad & 255);
    unsigned crc = TagCrc(frame, at + 34);
    f[34] = (uint8_t)(crc >> 8);
    f[35] = (uint8_t)(crc & 255);
    return 1;
}

static lame_global_flags* OpenLame(int rate, int kbps) {
    lame_global_flags* g = lame_init();
    if (!g) return nullptr;
    lame_set_in_samplerate(g, rate);
    lame_set_out_samplerate(g, rate);
    lame_set_num_channels(g, 2);
    lame_set_mode(g, JOINT_STEREO);
    lame_set_brate(g, kbps);
    lame_set_quality(g, 5);
    lame_set_bWriteVbrTag(g, 1);  // the first frame is kept for the LAME tag
    lame_set_write_id3tag_automatic(g, 0);
    if (lame_init_params(g) < 0) {
        lame_close(g);
        return nullptr;
    }
    return g;
}

int EncodeMp3(const std::vector<float>& stereo, int rate, int kbps, int loop, SoundBytes* out) {
    out->clear();
    size_t frames = stereo.size() / 2;
    if (frames < MP3_ROLL) loop = 0;
    // A loop's tail before it and its head after it: the encoder sees the join
    // from both sides, and the decoder drops both rolls again.
    size_t roll = loop ? MP3_ROLL : 0, total = frames + 2 * roll;
    std::vector<float> left(total), right(total);
    for (size_t i = 0; i < total; i++) {
        size_t j = (i + frames - roll) % frames;
        left[i] = stereo[2 * j];
        right[i] = stereo[2 * j + 1];
    }
    lame_global_flags* g = OpenLame(rate, kbps);
    if (!g) return 0;
    out->resize(total * 5 / 4 + 7200 + 16384);
    int n = lame_encode_buffer_ieee_float(g, left.data(), right.data(), (int)total, out->data(), (int)out->size());
    int m = n < 0 ? -1 : lame_encode_flush(g, out->data() + n, (int)out->size() - n);
    uint8_t tag[2880];
    size_t tagSize = m < 0 ? 0 : lame_get_lametag_frame(g, tag, sizeof tag);
    lame_close(g);
    if (m < 0 || tagSize == 0 || tagSize > (size_t)(n + m)) return 0;
    out->resize((size_t)n + (size_t)m);
    if (loop && !WidenLameTag(tag, tagSize, (int)roll, (int)roll)) return 0;
    memcpy(out->data(), tag, tagSize);
    return 1;
}
