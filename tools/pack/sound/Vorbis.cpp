/*
 * Compresses mono samples into an Ogg Vorbis file held in a string. The encoder writes its headers
 * on construction, takes the sound in batches, and gathers the packets in the Ogg stream until
 * Finish turns them into pages. Finish moves the string out, so it can be called once, after the
 * last batch.
 */
#include "pack/sound/Vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <span>

namespace pack::sound {
namespace {

class Encoder {
 public:
  Encoder() {
    constexpr float kQuality = 0.2f;
    vorbis_info_init(&m_Info);
    if (vorbis_encode_init_vbr(&m_Info, 1, kSampleRate, kQuality) != 0)
      throw std::runtime_error("cannot start the encoder");
    vorbis_analysis_init(&m_State, &m_Info);
    vorbis_block_init(&m_State, &m_Block);
    ogg_stream_init(&m_Stream, 1);
    WriteHeaders();
  }

  Encoder(const Encoder&) = delete;

  // Clears in the reverse order of the set-up, because the block refers to the state and the state
  // to the info.
  ~Encoder() {
    ogg_stream_clear(&m_Stream);
    vorbis_block_clear(&m_Block);
    vorbis_dsp_clear(&m_State);
    vorbis_info_clear(&m_Info);
  }

  // No samples means the end.
  void Feed(std::span<const float> samples) {
    const int count = static_cast<int>(samples.size());
    std::ranges::copy(samples, vorbis_analysis_buffer(&m_State, count)[0]);
    vorbis_analysis_wrote(&m_State, count);
    // A batch may complete no block or several, as the library holds samples back until it has
    // enough.
    while (vorbis_analysis_blockout(&m_State, &m_Block) == 1) {
      vorbis_analysis(&m_Block, nullptr);
      vorbis_bitrate_addblock(&m_Block);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&m_State, &packet) == 1;)
        ogg_stream_packetin(&m_Stream, &packet);
    }
  }

  std::string Finish() {
    Feed({});
    WritePages();
    return std::move(m_File);
  }

 private:
  // The flush at the end makes the audio start on a fresh page, as Ogg Vorbis demands.
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&m_State, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&m_Stream, &header);
    vorbis_comment_clear(&comment);
    WritePages();
  }

  void WritePages() {
    for (ogg_page page; ogg_stream_flush(&m_Stream, &page) != 0;) {
      m_File.append(reinterpret_cast<const char*>(page.header), page.header_len);
      m_File.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  }

  vorbis_info m_Info{};
  vorbis_dsp_state m_State{};
  vorbis_block m_Block{};
  ogg_stream_state m_Stream{};
  std::string m_File;
};

}  // namespace

std::string EncodeVorbis(const Samples& samples) {
  constexpr size_t kBatch = 4096;
  Encoder encoder;
  for (size_t at = 0; at < samples.size(); at += kBatch) {
    encoder.Feed(std::span(samples).subspan(at, std::min(kBatch, samples.size() - at)));
  }
  return encoder.Finish();
}

}  // namespace pack::sound
