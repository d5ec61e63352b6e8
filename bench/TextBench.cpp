#include <benchmark/benchmark.h>

#include "BenchMain.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ContentDir.h"
#include "engine/ui/Text.h"
#include "engine/window/GlyphAtlas.h"
#include "engine/window/QuadBatch.h"
#include "engine/window/TextLayout.h"
#include "engine/window/Window.h"

using namespace engine;

namespace {

constexpr int kWidgets = 40;

// The language table's columns, each with its first 40 texts.
struct LanguageTable {
  std::vector<std::string> languages;
  std::vector<std::vector<std::string>> texts;  // per language
};

const LanguageTable& Table() {
  static const LanguageTable table = [] {
    LanguageTable t;
    std::ifstream in(std::string(FPS_CONTENT_DIR) + "/Datas/Language.txt");
    std::string line;
    int sections = 0;
    while (std::getline(in, line) && sections <= kWidgets) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.starts_with('[')) {
        ++sections;
        continue;
      }
      const std::size_t eq = line.find('=');
      if (eq == std::string::npos || sections > kWidgets) continue;
      const std::string language = line.substr(0, eq);
      std::size_t column = 0;
      while (column < t.languages.size() && t.languages[column] != language) ++column;
      if (column == t.languages.size()) {
        t.languages.push_back(language);
        t.texts.emplace_back();
      }
      t.texts[column].push_back(line.substr(eq + 1));
    }
    return t;
  }();
  return table;
}

// The hidden window whose GL context the batch draws in; made once for the program.
Window& SharedWindow() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  static Window* const window = new Window(WindowSettings{"bench", 1280, 720, false, true});
  return *window;
}

Rect LabelRect(int i) {
  return {static_cast<float>(i % 5) * 250.0f + 15.0f, static_cast<float>(i / 5) * 85.0f + 15.0f,
          240.0f, 60.0f};
}

// The panel's 40 labels, 240x60 each on a 5x8 grid at the canvas scale of 1280x720, laid out
// and put into the batch as the canvas renderer does: the frame's new glyphs first, together,
// then each label.
void DrawLabels(GlyphAtlas& atlas, QuadBatch& batch, const std::vector<std::string>& texts) {
  std::vector<std::vector<TextRun>> runs;
  for (int i = 0; i < kWidgets; ++i) {
    runs.push_back(
        Text::ParseRuns(texts[static_cast<std::size_t>(i) % texts.size()], Color::white(), true));
    WantText(atlas, runs.back(), 26, 1.0f, LabelRect(i));
  }
  atlas.RasteriseWanted();
  batch.Begin(1280, 720);
  for (int i = 0; i < kWidgets; ++i) {
    const std::vector<GlyphQuad> quads = LayoutText(atlas, runs[static_cast<std::size_t>(i)], 26,
                                                    1.0f, LabelRect(i), TextAnchor::MiddleCenter);
    if (quads.empty()) continue;
    const GlTexture& texture = atlas.texture();
    for (const GlyphQuad& q : quads) batch.Quad(texture, q.min, q.max, q.uvMin, q.uvMax, q.color);
  }
  batch.End();
}

// Target: <= 2 ms. Every glyph is new: the atlas is fresh, its texture already made and drawn
// with (as after start-up), so the time is shaping, rasterising, uploading the new glyphs and
// drawing. The fonts and the rasterising threads are up already, as after the first text of a run.
void BM_PanelTextColdGlyphs(benchmark::State& state) {
  SharedWindow();
  const auto language = static_cast<std::size_t>(state.range(0));
  state.SetLabel(Table().languages.at(language));
  QuadBatch batch;
  {
    GlyphAtlas startUp;
    DrawLabels(startUp, batch, Table().texts[language]);
  }
  for (auto _ : state) {
    state.PauseTiming();
    auto atlas = std::make_unique<GlyphAtlas>();
    // The texture is made and drawn with once, so the driver has it in place.
    batch.Begin(1280, 720);
    batch.Quad(atlas->texture(), {0, 0}, {1, 1}, {0, 0}, {0, 0}, Color::white());
    batch.End();
    glFinish();
    state.ResumeTiming();
    DrawLabels(*atlas, batch, Table().texts[language]);
    state.PauseTiming();
    atlas.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PanelTextColdGlyphs)->DenseRange(0, 12)->Iterations(20)->Unit(benchmark::kMicrosecond);

// Target: <= 0.3 ms. The same panel drawn again with every glyph in the atlas.
void BM_PanelTextWarmGlyphs(benchmark::State& state) {
  SharedWindow();
  const auto language = static_cast<std::size_t>(state.range(0));
  state.SetLabel(Table().languages.at(language));
  QuadBatch batch;
  GlyphAtlas atlas;
  DrawLabels(atlas, batch, Table().texts[language]);
  for (auto _ : state) DrawLabels(atlas, batch, Table().texts[language]);
}
BENCHMARK(BM_PanelTextWarmGlyphs)->DenseRange(0, 12)->Unit(benchmark::kMicrosecond);

}  // namespace

FPS_BENCHMARK_MAIN()
