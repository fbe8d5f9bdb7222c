/*
 * Checks terrain layer weights and height sampling on a small terrain: 40 by 20 units, 10 high,
 * with a 4 by 2 alphamap and three layers. The weight tests write and read rectangular blocks;
 * positions are passed as x, y, but a block is indexed as row, column, layer.
 */
#include "RenderFixture.h"
#include "engine/core/Debug.h"
#include "engine/render/Terrain.h"
#include "engine/render/Texture2D.h"

using namespace Engine;

class TerrainWeights : public RenderFixture {
protected:
    void SetUp() override {
        data = std::make_shared<TerrainData>();
        data->set_size({40, 10, 20});
        data->SetAlphamapSize(4, 2);
        std::vector<TerrainLayer> layers(3);
        for (auto& l : layers) l.diffuseTexture = std::make_shared<Texture2D>(1, 1);
        data->set_terrainLayers(layers);
    }
    std::shared_ptr<TerrainData> data;
};

TEST_F(TerrainWeights, NewTerrainIsAllTheFirstLayer) {
    auto all = data->GetAlphamaps(0, 0, 4, 2);
    ASSERT_EQ(all.layers, 3);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(all(y, x, 0), 1.0f);
            EXPECT_EQ(all(y, x, 1), 0.0f);
        }
}

TEST_F(TerrainWeights, CellWeightsReadBackByCell) {
    AlphamapBlock cell{1, 1, 3, {0.4f, 0.4f, 0.2f}};
    ASSERT_TRUE(data->SetAlphamaps(3, 1, cell));
    AlphamapBlock grass{1, 1, 3, {0.1f, 0.0f, 0.9f}};
    ASSERT_TRUE(data->SetAlphamaps(2, 0, grass));

    auto one = data->GetAlphamaps(3, 1, 1, 1);
    ASSERT_EQ(one.weights.size(), 3u);
    EXPECT_FLOAT_EQ(one(0, 0, 0), 0.4f);
    EXPECT_FLOAT_EQ(one(0, 0, 2), 0.2f);
    // Two cells wide from cell 2: column 0 is the cell just written, column 1 is cell 3 of row 0,
    // which still has the first layer at full weight.
    auto row = data->GetAlphamaps(2, 0, 2, 1);
    EXPECT_FLOAT_EQ(row(0, 0, 2), 0.9f);
    EXPECT_FLOAT_EQ(row(0, 1, 0), 1.0f);
}

TEST_F(TerrainWeights, OutsideTheAlphamapIsAnErrorNotACrash) {
    Debug::Clear();
    struct Case {
        int x, y, w, h;
    } bad[] = {{4, 0, 1, 1}, {0, 2, 1, 1}, {-1, 0, 1, 1}, {3, 1, 2, 1}, {0, 0, -1, 1}};
    for (auto& c : bad) EXPECT_TRUE(data->GetAlphamaps(c.x, c.y, c.w, c.h).weights.empty());
    EXPECT_EQ(Debug::ErrorCount(), 5);
    EXPECT_FALSE(data->SetAlphamaps(0, 0, AlphamapBlock{1, 1, 2, {1, 0}})) << "wrong layer count";
}

TEST_F(TerrainWeights, ChangingLayersKeepsExistingWeights) {
    ASSERT_TRUE(data->SetAlphamaps(0, 0, AlphamapBlock{1, 1, 3, {0.2f, 0.3f, 0.5f}}));
    auto layers = data->terrainLayers();
    // Dropping the last layer leaves the 0.3 of layer 1 as it was; scaling the rest to a sum of 1
    // would give 0.6.
    layers.pop_back();
    data->set_terrainLayers(layers);
    auto cell = data->GetAlphamaps(0, 0, 1, 1);
    ASSERT_EQ(cell.layers, 2);
    EXPECT_FLOAT_EQ(cell(0, 0, 1), 0.3f);
}

TEST_F(TerrainWeights, SampleHeightIsRelativeToTheTerrainOrigin) {
    data->set_heightmapResolution(3);
    // Three samples over 40 units lie 20 apart, and 0.5 of the height 10 is 5. World x = 140 is
    // local 40 and gives 5; x = 130 is halfway between the samples 0 and 5 and gives 2.5. The
    // terrain's own Y position of 5 is not added.
    data->SetHeight(2, 0, 0.5f);  // far X edge, near Z edge
    auto* terrain = Make<Terrain>("Ground");
    terrain->set_terrainData(data);
    terrain->transform()->set_position({100, 5, 0});
    EXPECT_FLOAT_EQ(terrain->SampleHeight({140, 0, 0}), 5.0f);
    EXPECT_FLOAT_EQ(terrain->SampleHeight({130, 0, 0}), 2.5f);
    EXPECT_FLOAT_EQ(terrain->SampleHeight({0, 0, 0}), 0.0f) << "clamped to the edge";
}
