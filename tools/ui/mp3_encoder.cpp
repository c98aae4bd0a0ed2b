// MP3 encoder over libmp3lame: CBR, fixed quality setting, no ID3 tag, Info frame written back
// at the start. LAME is deterministic, so the same samples give the same bytes.
#include "mp3_encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace frostlark::uiart {

// Turns float samples into one finished MP3 file, in the order LAME depends on: settings,
// lame_init_params, sample chunks, flush, tag, close. An empty right selects mono; otherwise right
// must hold at least as many samples as left, whose length alone drives the loop. Once the file is
// open, a failure clears ok, which skips the remaining encoding steps but still closes the file.
bool mp3Write(const std::string& path, const std::vector<float>& left,
              const std::vector<float>& right, int kbps, std::string& error) {
    bool stereo = !right.empty();
    lame_global_flags* gf = lame_init();
    if (!gf) {
        error = path + ": LAME could not start";
        return false;
    }
    std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> guard(gf, lame_close);
    lame_set_in_samplerate(gf, 44100);
    lame_set_out_samplerate(gf, 44100);
    lame_set_num_channels(gf, stereo ? 2 : 1);
    lame_set_mode(gf, stereo ? JOINT_STEREO : MONO);
    lame_set_brate(gf, kbps);
    lame_set_VBR(gf, vbr_off);
    lame_set_quality(gf, 5);
    lame_set_bWriteVbrTag(gf, 1);
    id3tag_init(gf);
    if (lame_init_params(gf) < 0) {
        error = path + ": LAME rejected the settings";
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb+");
    if (!f) {
        error = path + ": cannot open for writing";
        return false;
    }
    const size_t chunk = 8192;
    // LAME's worst case for one call is 1.25 bytes per sample plus 7200, here 10240 + 7200 = 17440
    // bytes; a larger chunk needs a larger buffer.
    std::vector<unsigned char> out(chunk * 5 / 4 + 7200);
    bool ok = true;
    for (size_t pos = 0; pos < left.size() && ok; pos += chunk) {
        size_t n = std::min(chunk, left.size() - pos);
        int bytes = lame_encode_buffer_ieee_float(
            gf, left.data() + pos, stereo ? right.data() + pos : left.data() + pos,
            static_cast<int>(n), out.data(), static_cast<int>(out.size()));
        if (bytes < 0) {
            ok = false;
        } else {
            ok = std::fwrite(out.data(), 1, static_cast<size_t>(bytes), f) ==
                 static_cast<size_t>(bytes);
        }
    }
    if (ok) {
        int bytes = lame_encode_flush(gf, out.data(), static_cast<int>(out.size()));
        ok = bytes >= 0 && std::fwrite(out.data(), 1, static_cast<size_t>(bytes), f) ==
                               static_cast<size_t>(bytes);
    }
    // Goes back to the frame reserved at the start, hence the "wb+" mode, and needs the final
    // totals, so it must follow the flush.
    if (ok) lame_mp3_tags_fid(gf, f);
    // Buffered bytes may fail to reach the disk as late as this, so closing counts towards the
    // result.
    if (std::fclose(f) != 0) ok = false;
    if (!ok) error = path + ": MP3 encoding or writing failed";
    return ok;
}

}  // namespace frostlark::uiart
