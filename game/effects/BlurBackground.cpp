#include "game/effects/BlurBackground.h"

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/render/AssetFields.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTargetPool.h"
#include "engine/render/ShaderGlobals.h"

void BlurBackground::serialize(engine::Fields& fields) {
  fields.field("BlurImage", BlurImage);
  engine::AssetFields::material(fields, "BlurMaterial", BlurMaterial);
}

engine::RenderTexture* BlurBackground::GetBlurTexture() {
  const engine::RenderTexture* source = engine::ShaderGlobals::texture("_CameraColorTexture");
  const engine::RenderTextureDesc size{engine::Screen::width() / 4, engine::Screen::height() / 4,
                                       engine::TextureFormat::RGBA8, 0};
  engine::RenderTargetPool& pool = engine::RenderTargetPool::current();
  engine::RenderTexture* a = pool.get(size);
  if (source) {
    engine::Graphics::blit(source, a);
  } else {
    // Nothing rendered yet: a dark backdrop rather than whatever the pool held.
    engine::Log::warning("blurred background on \"", gameObject().name(),
                         "\": no camera picture yet");
    engine::Graphics::clear(*a, engine::Color{0, 0, 0, 1});
  }
  if (!BlurMaterial) {
    engine::Log::warning("blurred background on \"", gameObject().name(),
                         "\" has no blur material: the snapshot stays sharp");
    return a;
  }
  for (float blurSize : {1.0f, 1.5f}) {
    BlurMaterial->setFloat("_BlurSize", blurSize);
    engine::RenderTexture* b = pool.get(size);
    engine::Graphics::blit(a, b, BlurMaterial.get(), 0);
    pool.release(a);
    a = pool.get(size);
    engine::Graphics::blit(b, a, BlurMaterial.get(), 1);
    pool.release(b);
  }
  return a;
}

void BlurBackground::start() {
  _resultTexture = GetBlurTexture();
  if (BlurImage)
    BlurImage->setTexture(_resultTexture);
}

void BlurBackground::onDestroy() {
  if (!_resultTexture)
    return;
  if (BlurImage && BlurImage->renderTexture() == _resultTexture)
    BlurImage->setTexture(static_cast<const engine::RenderTexture*>(nullptr));
  if (engine::RenderTargetPool::isBound())
    engine::RenderTargetPool::current().release(_resultTexture);
  _resultTexture = nullptr;
}
