/*
 * Encodes mono samples in memory with libvorbis and libogg. Samples pass through the analysis
 * buffer into blocks, then packets, then pages, and finished pages are appended to one string. The
 * order of calls matters: the headers must lead the stream, and the last samples come out only
 * after an empty feed has marked the end, so the bytes are taken after that.
 */
#include "tools/music/ogg_vorbis.hpp"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace music {
namespace {

// "life" in ASCII: a stream serial number is any fixed value.
constexpr int stream_serial = 0x6c696665;
// The encoder takes the samples in pieces of this many.
constexpr std::size_t piece_samples = 4096;

// The encoder's state, cleared in the right order however the encoding ends.
class encoder {
public:
  encoder(int rate, float quality, const std::vector<std::pair<std::string, std::string>>& tags) {
    vorbis_info_init(&info_);
    vorbis_comment_init(&comment_);
    // A constructor that throws runs no destructor, so the two structures set up so far are
    // cleared by hand; the other three are not set up yet.
    if (vorbis_encode_init_vbr(&info_, 1, rate, quality) != 0) {
      vorbis_comment_clear(&comment_);
      vorbis_info_clear(&info_);
      throw std::runtime_error("the Vorbis encoder refuses mono at " + std::to_string(rate) + " Hz and quality " +
                               std::to_string(quality));
    }
    for (auto& [key, value] : tags) vorbis_comment_add_tag(&comment_, key.c_str(), value.c_str());
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, stream_serial);
  }
  // Undoes the constructor backwards, since block_ refers to dsp_ and dsp_ to info_.
  ~encoder() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }
  // The structures own memory and point to one another, so a member-wise copy would free it twice.
  encoder(const encoder&) = delete;
  encoder& operator=(const encoder&) = delete;

  // The three header packets, each on a page of its own as players expect.
  void headers() {
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &identification);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // Flushing also emits a page that is not full, so the audio starts on a fresh page after the
    // headers.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) keep(page);
  }

  // Feeds samples in; none at all marks the end of the stream.
  void feed(std::span<const float> samples) {
    if (!samples.empty()) {
      float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(samples.size()));
      std::copy(samples.begin(), samples.end(), buffer[0]);
    }
    vorbis_analysis_wrote(&dsp_, static_cast<int>(samples.size()));
    // One feed may yield no block or several; samples too few for a block wait in dsp_ for the
    // next feed.
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) keep(page);
      }
    }
  }

  std::string take() {
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) keep(page);
    // A member is not moved implicitly on return; the explicit move spares a copy and gives the
    // bytes up, so call this once.
    return std::move(bytes_);
  }

private:
  // The page points into memory of stream_ that later calls reuse, so its bytes are copied at
  // once.
  void keep(const ogg_page& page) {
    bytes_.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    bytes_.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
  }

  vorbis_info info_{};
  vorbis_comment comment_{};
  vorbis_dsp_state dsp_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
  std::string bytes_;
};

}  // namespace

std::string encode_ogg_vorbis(std::span<const float> samples, int rate, float quality,
                              const std::vector<std::pair<std::string, std::string>>& tags) {
  encoder out(rate, quality, tags);
  out.headers();
  // 10000 samples go in as 4096, 4096 and 1808; no piece is empty, which would end the stream
  // early.
  for (std::size_t at = 0; at < samples.size(); at += piece_samples) {
    out.feed(samples.subspan(at, std::min(piece_samples, samples.size() - at)));
  }
  out.feed({});
  return out.take();
}

}  // namespace music
