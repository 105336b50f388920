// A command takes quads of up to eight textures, each quad naming its texture's slot; a ninth
// texture or a new clip starts the next command, and quads keep the order they came in.
#include "engine/render/QuadBatch.h"

#include <gtest/gtest.h>
#include <vector>

#include "engine/render/Texture.h"

namespace zc {
namespace {

struct Expected {
    size_t command;
    int slot;
};

TEST(QuadBatch, TexturesShareACommandUntilItsSlotsAreTaken) {
    std::vector<Texture> textures;
    for (int i = 0; i < 10; ++i)
        textures.push_back(Texture::FromPixels(1, 1, {255, 255, 255, 255}));
    QuadBatch batch;
    auto add = [&](int texture) { batch.AddRect(&textures[texture], {0, 0}, {1, 1}, {0, 0, 1, 1}, 0); };
    // Textures 0-7 fill the first command (0 again reuses its slot); 8 opens the second, where 0
    // takes a new slot; a clip opens the third even for a texture the second holds.
    const int order[] = {0, 1, 0, 2, 3, 4, 5, 6, 7, 7, 8, 0, 9};
    const Expected expected[] = {{0, 0}, {0, 1}, {0, 0}, {0, 2}, {0, 3}, {0, 4}, {0, 5},
                                 {0, 6}, {0, 7}, {0, 7}, {1, 0}, {1, 1}, {1, 2}, {2, 0}};
    for (int texture : order)
        add(texture);
    batch.SetClip({0, 0, 5, 5});
    add(9);

    ASSERT_EQ(batch.Commands().size(), 3u);
    uint32_t quad = 0;
    for (size_t c = 0; c < batch.Commands().size(); ++c) {
        const DrawCommand& command = batch.Commands()[c];
        EXPECT_EQ(command.firstQuad, quad) << "command " << c;
        for (uint32_t q = quad; q < quad + command.quadCount; ++q) {
            EXPECT_EQ(expected[q].command, c) << "quad " << q;
            for (int corner = 0; corner < 4; ++corner)
                EXPECT_EQ(batch.Vertices()[q * 4 + corner].slot, expected[q].slot) << "quad " << q;
            int texture = q < std::size(order) ? order[q] : 9;
            EXPECT_EQ(command.textures[expected[q].slot], &textures[texture]) << "quad " << q;
        }
        quad += command.quadCount;
    }
    EXPECT_EQ(quad, batch.QuadCount());
    EXPECT_EQ(batch.Commands()[2].clip, glm::ivec4(0, 0, 5, 5));
}

} // namespace
} // namespace zc
