#include "backing/Band.h"

#include <lame/lame.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>

using namespace fretzel::server;

namespace {

constexpr int KILOBITS_PER_SECOND = 80;
/// From 0 (slowest) to 9. The slower settings cost much build time and make no difference to this band.
constexpr int ENCODER_QUALITY = 7;

void require(bool succeeded, const std::string& path) {
    if (!succeeded)
        throw std::runtime_error("cannot write " + path);
}

void writeMp3(const Samples& sound, const std::string& path) {
    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    require(lame, path);
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, SAMPLE_RATE);
    lame_set_out_samplerate(lame, SAMPLE_RATE);
    lame_set_brate(lame, KILOBITS_PER_SECOND);
    lame_set_quality(lame, ENCODER_QUALITY);
    require(lame_init_params(lame) == 0, path);

    std::vector<unsigned char> mp3(sound.size() * 5 / 4 + 7200); // the encoder's stated worst case
    const int room = int(mp3.size());
    const int size =
        lame_encode_buffer_ieee_float(lame, sound.data(), nullptr, int(sound.size()), mp3.data(), room);
    require(size >= 0, path);
    const int rest = lame_encode_flush(lame, mp3.data() + size, room - size);
    // The first frame was left blank for this tag. It tells the decoder how many samples the encoder put
    // in front; without it the band would be heard behind the notes.
    require(rest >= 0 && lame_get_lametag_frame(lame, mp3.data(), mp3.size()) > 0, path);

    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(mp3.data()), size + rest).flush();
    require(file.good(), path);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr
            << "usage: fretzel-backing CHORDS LESSON STEM\n"
               "Writes the lesson's backing track as STEM.mp3, and STEM_TEMPO.mp3 for each slower tempo.\n";
        return 2;
    }
    try {
        const Music music{TextFile(argv[2]), ChordBook(TextFile(argv[1]))};
        const std::string stem = argv[3];
        writeMp3(Band::play(music, FULL_TEMPO), stem + ".mp3");
        for (const int tempo : SLOWER_TEMPOS)
            writeMp3(Band::play(music, tempo), stem + "_" + std::to_string(tempo) + ".mp3");
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
