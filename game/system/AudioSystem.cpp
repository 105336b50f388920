// Music switching and fades, the growing effect pool and the volume switches.
#include "game/system/AudioSystem.h"

#include "engine/core/Assert.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"

namespace zc {

namespace {

/// How long a music volume change takes, in seconds of real time.
constexpr float BgmFadeSeconds = 1.0f;

// Turns a handle into a live source. The handles go null when their objects are destroyed, so use
// after the scene is gone stops at this assertion.
AudioSource& Resolve(const ComponentRef<AudioSource>& ref) {
    AudioSource* source = ref.Get();
    ZC_ASSERT(source, "AudioSystem's sound objects are gone: the scene they were made in was destroyed");
    return *source;
}

} // namespace

void AudioSystem::OnInit() {
    Scene* scene = Scene::Current();
    ZC_ASSERT(scene, "AudioSystem needs the game's scene: create it before the context");
    // Despite its name, sePool_ serves music too: ChangeBGM searches the same list as the effects.
    sePool_ = LoadClipsFromFolder("音效");
    bgm_ = ComponentRef<AudioSource>(&scene->CreateGameObject("BGM").AddComponent<AudioSource>());
    se_.clear();
    // The pool starts with one source and never shrinks afterwards, which is what lets GetSEVolume
    // and FreeSource call front() without a check.
    se_.emplace_back(&scene->CreateGameObject("SoundEffect").AddComponent<AudioSource>());
}

void AudioSystem::AddClips(std::vector<AudioClipPtr> clips) {
    for (AudioClipPtr& clip : clips) {
        // Accepted clips join the pool at once, so a second clip of the same name within this
        // batch is dropped as well.
        if (!FindClip(clip->Name())) sePool_.push_back(std::move(clip));
    }
    // Passes a copy because ChangeBGM takes a view and clears missingBgm_ while that view is still
    // in scope.
    if (!missingBgm_.empty() && FindClip(missingBgm_)) ChangeBGM(std::string(missingBgm_));
}

AudioSource& AudioSystem::Bgm() const {
    return Resolve(bgm_);
}

void AudioSystem::ChangeBGM(std::string_view name) {
    AudioSource& bgm = Bgm();
    if (name.empty()) {
        bgm.SetMute(true);
        return;
    }
    // Lifts the mute left by an empty name. It must come before the early return below, or asking
    // for the same clip again would stay silent.
    bgm.SetMute(false);
    if (AudioClipPtr clip = FindClip(name)) {
        missingBgm_.clear();
        if (clip == bgm.Clip() && bgm.IsPlaying()) return;
        bgm.SetClip(std::move(clip));
    } else {
        // Remembered so that AddClips can retry once a clip of this name arrives; finding a clip
        // for a later request clears it.
        missingBgm_ = name;
    }
    bgm.SetLoop(true);
    bgm.Play();
}

void AudioSystem::ControlBgmVolume(float value) {
    AudioSource& bgm = Bgm();
    // The fade holds a handle instead of the reference, because the source may be destroyed before
    // the fade ends; the callback then does nothing.
    ComponentRef<AudioSource> target = bgm_;
    // Earlier fades are left running: each writes the volume until it ends.
    TweenFloat(bgm.Volume(), value, BgmFadeSeconds,
               [target](float volume) {
                   if (AudioSource* source = target.Get()) source->SetVolume(volume);
               })
        .SetEase(Ease::OutQuint)
        .SetUpdate(true)
        .SetTarget(bgm.GetGameObject().Ref());
    if (!bgm.IsPlaying()) bgm.Play();
}

void AudioSystem::PauseBgm(bool pause) {
    AudioSource& bgm = Bgm();
    if (pause) {
        bgm.Pause();
    } else if (!bgm.IsPlaying()) {
        bgm.Play();
    }
}

void AudioSystem::ControlSeVolume(float value) {
    // Written as a test for greater than 0 so that NaN also ends up as 0. There is no upper limit
    // here.
    float volume = value > 0.0f ? value : 0.0f;
    // Setting all sources keeps the pool at one volume, so the first source can speak for the
    // rest.
    for (const auto& source : se_)
        Resolve(source).SetVolume(volume);
}

float AudioSystem::GetBgmVolume() const {
    return Bgm().Volume();
}

float AudioSystem::GetSEVolume() const {
    return Resolve(se_.front()).Volume();
}

void AudioSystem::OnPlaySoundEffect(std::string_view name) {
    if (name.empty()) return;
    AudioSource& source = FreeSource();
    PlayOn(source, FindClip(name));
}

void AudioSystem::OnPlaySoundEffect(AudioClipPtr clip) {
    PlayOn(FreeSource(), std::move(clip));
}

void AudioSystem::OnPlayOnceSoundEffect(std::string_view name) {
    if (name.empty()) return;
    for (const auto& ref : se_) {
        const AudioSource& source = Resolve(ref);
        // Only a source still playing counts; one that has finished keeps its clip but does not
        // block a new start.
        if (source.IsPlaying() && source.Clip() && source.Clip()->Name() == name) return;
    }
    OnPlaySoundEffect(name);
}

void AudioSystem::StopAllSoundEffect() {
    for (const auto& source : se_)
        Resolve(source).Stop();
}

AudioSource& AudioSystem::FreeSource() {
    for (const auto& ref : se_) {
        AudioSource& source = Resolve(ref);
        if (!source.IsPlaying()) return source;
    }
    AudioSource& first = Resolve(se_.front());
    AudioSource& added = first.GetGameObject().AddComponent<AudioSource>();
    // A new source takes over the pool's volume; otherwise effects played on it would ignore the
    // volume set earlier.
    added.SetVolume(first.Volume());
    // Kept for reuse, so the pool grows to the largest number of effects played at once: with
    // three sources busy, a fourth is added and stays.
    se_.emplace_back(&added);
    return added;
}

AudioClipPtr AudioSystem::FindClip(std::string_view name) const {
    for (const AudioClipPtr& clip : sePool_) {
        // Names must match exactly, including case, and the earliest loaded clip wins if two share
        // a name.
        if (clip->Name() == name) return clip;
    }
    return nullptr;
}

// A name without a clip leaves the source's previous clip in place.
void AudioSystem::PlayOn(AudioSource& source, AudioClipPtr clip) {
    if (clip) source.SetClip(std::move(clip));
    source.Play();
}

} // namespace zc
