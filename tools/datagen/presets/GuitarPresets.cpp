// The guitar presets: nylon, steel, twelve-string, the clean, solid,
// single-coil, finger, slap and vintage electrics, overdrive, distortion and
// jazz guitar (01.pr5 to 07.pr5).
//
// Data design: what a guitarist of each voice does, and the value that says
// so. Every value not named here is the rule group's default.
//
// | member | value | why |
// |---|---|---|
// | layer table "G" | soft to hard: 1:1-20 2:21-40 3:41-60 6:61-75 7:76-90 8:91-105 9:106-120 10:121-127 | the voice's own layers as the Lumo table lays them out, hardest touch on top |
// | layer table "GS" (slap voices) | hammer 91-100, slide 101-110, slap 111-120 | a slap guitarist's loudest short notes are slaps, so the slap layer takes room from hammer and slide |
// | Lumo slide, set 93 | on | slides are played on the voice's own slide layer |
// | picking noise on a layer channel, set 111 | off | a Lumo voice sounds its fret noises on its own keys; a second channel would double them |
// | body tap on 2 and 4, set 239 | on in 01 (nylon, hot) | a hot nylon player knocks the body on the backbeat of a rhythm part |
// | body taps, sets 223-225 | off in 01_1 (nylon, smooth) | a smooth nylon player does not knock the body |
// | mute by length, set 238 | on in 04_3 (single coil) | short funk chords on a single coil are muted as they stop |
// | strums, sets 145, 230, 231 | off in 04_4, 04_5 (finger styles) | a finger-style player plucks; chords are not strummed across the strings |
// | slap layer, set 258 | on in 04_5, 04_7, 04_8 (slap voices) | short loud notes are slapped |
// | palm mute by length, set 259 | on in 05, 06 (overdrive, distortion) | short low notes on a driven amp are palm-muted |
// | backing harmonics, set 226 | off in 07 (jazz) | a jazz comper does not chime harmonics behind the band |
// | velocity to the part's mean, set 109; normalised velocity, set 45 | off | a comping guitarist digs in on the accents and lays back between them: set to the part's mean and normalised, every chord came out at 20-35 and the accents were gone |
// | velocity offset, set 102; swell cycles, sets 123, 124; ramp over the part, set 129 | off | a guitarist's loud and soft follow the song's phrases, which the source already plays; a swell drawn over whole bars by rule fights them |
// | Velocity `m_cVeloRndVal` | 4 (default 10) | a steady right hand varies its strokes by a few steps; ten moved the accents past their neighbours |
// | Velocity `m_sPhs1Val` | -6 (default -16) | the last chord of a phrase is let go a little softer, not dropped to the floor of its layer |
// | Lumo `m_bVeloCrvLinear` | 1 | a note struck at 100 plays at 100 of its layer's window, not near the window's floor: with the bent curve 3% of the notes struck at 40 or more still came out at 10 or less |
// | cutting mutes, sets 133, 136, 138, 144 | off | choking a chord right after the stroke is a funk figure a player chooses, not a habit of every strum: by rule they cut most chords of a plain eighth strum to 62 ticks, and the chords stopped ringing |
// | Lumo cutting-mute layers, sets 233-236 | off | their 24-step patterns are empty, so they act on nothing; patterns of choked dead, muted, harmonic or tapped chords would put a funk figure into every song |
// | Stroke `m_dQedStrokSpeed` | 22 (11 in 07, jazz) | a down-stroke across six strings takes some 10-45 ms; the group's own speed spread the chords over 2-6 ms, a block chord no hand can strike |
// | Stroke `m_dQedStrokSpeed` in 07 (jazz) | 11 | a jazz comper strikes the three or four strings of a voicing with a light flick of the wrist, a triad in some 10-25 ms. The stroke's time already grows with the strings struck (a chord of n notes takes the first n of the six steps of the stroke), as a pick crossing three strings takes about half the time it takes over six; but at 22 the steps were a folk strummer's, and with the slowing curve (-0.5) the first steps are the widest, so a triad took three fifths of a full stroke: in a song whose group time is a half note (MMA's volumes, ornament and drum-sequence arrangements) every quarter-note triad at 120 a minute raked over 49 ms, an ornament on every beat. At 11 those triads take 21-24 ms, a six-string chord some 40 ms, and a stab in a fast part (a group time of a sixteenth) stays a few ms apart, nearly together, as a hard chop is |
// | Stroke `m_dCut1DnCrv`, `m_dCut1UpCrv` | -0.5 (default 0) | the pick slows a little as it crosses the strings, so the later strings follow closer behind than the first |
// | Stroke `m_dCut1SpeedVeloScl1`, `m_dCut1SpeedVeloScl2` | 2.5, 1.1 | a hard stroke crosses the strings faster than a soft one |
// | Stroke `m_dCut1UpStrk` | 26 (default 41) | an up-stroke brushes the top strings no slower than a down-stroke crosses all six: at 41 a light up-stroke of four strings took some 58 ms |
// | vibrato, Common `m_bPbProc` | 0 in 01, 01_1, 02 (nylon, steel), 04, 04_1, 04_2, 04_3, 04_4, 04_6 (clean, solid, single-coil, finger and vintage pick electrics), 05, 06 (overdrive, distortion), 07 (jazz); 1 (default) in 03, 04_5, 04_7, 04_8 (twelve-string, slap) | a lead or clean electric player and a jazz guitarist shake a held note of a line with the fretting finger, and so does a nylon or steel player, and a finger-style electric player, on a melody note held a beat or more: a held single note played dead straight sounds sequenced. A twelve-string's paired strings already shimmer against each other, and a slap player's notes are struck short and stopped, so their long notes stay straight. With 0 the vibrato sets act on channels whose source holds no pitch bend; a source that bends keeps its own |
// | Vibrato `Vib1.m_dSt` (set 13) | 0.8 in 01, 01_1, 02 (default 0.48) | an acoustic player's vibrato comes in late, once the note has rung a while: the finger shakes a held melody note after it has spoken, never from its attack |
// | Choking `m_sChoLick3PchOfst`, `m_sChoLick3PchRnd` | 0, 10 (default -40, 20) | a guitarist bends in tune: the bent note lands on the pitch it reaches for, a few cents either way as the hand finds it. With the group's -40 and 20 every bend of the bend-and-release figures (sets 4, 11, 14, 15 and their slide twins) that reaches for a whole tone peaked at 140-180 cents, a quarter tone flat, and a half-tone bend at 40-80. The random part is an even spread of that many cents either way: 10 keeps each bend a few cents off the one before, as no hand lands two bends on the same cent, and never more than 10 off, which a practised player holds; at 20 single bends went 20 cents off, which the ear takes for out of tune, and at 0 every bend peaked on the same cent. On the openmsx songs the held bends then peak a median 5 cents and at most 11 from the pitch (33 and 50 before) |
// | pre-bend into a phrase's first note, set 2 | off | an acoustic player slides into the first note after a rest; bending a heavy acoustic string a whole tone is not how it is played. An electric player does pre-bend a held opener, but with the written lengths kept (150 off) every opener held long enough for it is a long note the bend into a long note (117) takes first: on the figure song 2 changed no note, it only doubled 117, and the start slide (200) takes the shorter openers |
// | vibrato, sets 13, 105 | off in 03, 04_5, 04_7, 04_8 (the presets with `m_bPbProc` 1); set 105 also off in 01, 01_1, 02 | these players keep their long notes straight, and with `m_bPbProc` 1 no vibrato set is ever written, with or without bends in the source: switched on they only claimed a vibrato the preset does not play. The acoustic players' gentle shake is the plain vibrato (13) alone: the vibrato after a glide (105) is the electric lead player's |
// | second plain vibrato, set 112 | off | one shake of the long notes is the player's habit; the second plain vibrato shakes the same notes with the same curve, so with both on the first took every note and the second never acted, and with either off the other played the same |
// | quantised alternate strum, set 164 | off in 04_4, 04_5 (finger styles) | it times the down and up strokes of the alternate strum, which the finger players do not strum |
// | the retired bend of old presets, set 10; the strings' note range, set 25 | off | the groups write neither for a guitar |
// | the repeat-then-step bend, set 14 | off | the repeated note bent up and let down onto the step below is the step-down bend (15) with a note before it: with 14 off, 15 takes the same two notes and plays the same bend and release, so 14 never changed a note |
// | the chromatic run, set 33 | off | it hammers a chromatic run of notes closer than half a group time (32nds at the figure song's sixteenth unit), and the hammer-on (12) already hammers each of those notes onto the same layer: a 32nd run up into a held note came out byte for byte the same with 33 off, and 33 acts only with 12 off |
// | the falling-pair bend, set 5 | off | a step down on one string bent and released onto the lower note is the step-down bend (15), which takes the same two notes and plays the same bend and release when 5 is off; 5 asks only that the line fall on after them. Besides, 5 takes the length of its release from the bend onset (`m_dChoLick1BendOnTime`), which the bends keep at 0 so that a step-down bend lets go as the lower note sounds, so it never played at all: given a length, every step-down bend (4, 15) would hold the upper pitch that long into the lower note |
// | the bend into a repeated note before a rest, set 16 | off | it is the unison bend that ends a phrase: a note fretted, then the string below bent up to the same pitch and let ring into the rest. It asks that the repeat lie on another string than the note before, and only the fingering of the other bend figures (sets 420-422) moves a repeated key to the string below, each for a figure that goes on legato after the repeat, where 16 wants a rest: a repeat before a rest keeps the string of the note before, so 16 never found its note. A single note repeating a note of a double stop does get another string, but 16 reads the gap and the next onset of the note before, which only the first note of a chord carries. With 16 off every conversion of the openmsx songs and the example song came out byte for byte the same |
// | inner-melody velocity in chords, set 131 | off in the strummed presets (all but 04_4, 04_5) | the strum sets write every chord note's velocity after it, so the inner voice's accent never reached the song; the finger players, who pluck the voices apart, keep it |
// | chord thinning, set 280 | off in 04_4, 04_5 (finger styles) | it thins the soft strokes of the strum, and these players do not strum |
// | swing, set 1 | off | a guitarist locks to the feel the band plays, which the written part already holds (a swung song is written swung); swung by rule alone, the guitar's off-beats would fall behind the drums' and the bass's. With the grooving lengths by position (157) on it looked at notes a quarter of the song's note value long, which no part plays, and moved none |
// | grooving lengths, sets 150, 157 | off | a strummer lets a chord ring to the next stroke or to the rest the arranger wrote. Set 150 takes the notes of one unit (an eighth where the group time is a quarter), and every note up to nearly twice as long, and cuts them to a fixed share of the unit (48%), and at a phrase end cuts a note shorter than that to half of it: eighth strums of an accompaniment at 120 bpm rang some 60-110 ms of their 250, dotted eighths half their length, and a mute noise (206) followed each. 157 runs before 150 and 150 gave the notes their lengths anew from the written ones, so 157 never changed a note. With both off the written lengths stand, and the strum and mute sets shorten only the chords a guitarist stops. No share fits every part: at 90% a bossa comping bar still rang 0.53 of its written length, while a part written staccato (reggae skanks, sixteenth funk stabs) already holds its short chords and needs no rule to cut them: with 150 off such a part keeps 0.97 (reggae) and 0.89 (funk) of its written lengths, where 150 cut them to 0.93 and 0.86, and nothing is lengthened |
// | ghost picks in the rest before a chord, set 228 | off (also in 01_1) | it fills the rest with one of four fixed patterns of ghost strokes, which the set leaves for the user to edit; a written part's rests are the arranger's and stay rests |
// | the cut of an off-beat eighth that repeats its neighbour's key, set 254 | off | it cuts a repeated off-beat eighth short, a funk choke a player chooses for a figure, not a habit of every eighth line (with the grooving lengths on it never found its eighth at all, as they had shaped every eighth before it looked) |
// | Vibrato `Vib1.m_dGTime` (set 13) | 1.0 group time (default 1.8) | a lead player shakes a note held a beat or two, not only the ones held near a bar: at 1.8 the overdrive and single-coil parts of our songs shook none of their long notes |
// | the sets of other families' voices: 18, 107, 179, 184, 188-192, 199, 210-213, 221, 276, 296-299, 301, 303-306, 419, 429, 446-448, 454-459, 481-490 | off | choir, string, brass, trumpet, sax, pedal and pop-vocal sets, which the groups never write for a guitar; switched on they only hid what a guitar preset plays |
// | vibrato of a two-note chord with a fall, set 106 | off | a shaken double-stop let fall at a phrase end is a rock lead's figure, but on our songs its vibrato comes out zero long and its expression fails, so the part is converted without it |
// | feedback layer, set 264 | off | an overdriven amp feeding back on a held note suits 05 and 06, but the layer channel it opens takes the bank select of the part's first channel, which then no longer plays the Lumo voice |

#include "tools/datagen/presets/FamilyPresets.h"
#include "rulegen/groups/vibrato/VibGeneral.h"
#include "tools/datagen/presets/PresetMembers.h"
#include "tools/datagen/presets/PresetRows.h"

using namespace PresetRows;

PresetTables GuitarPresetTables()
{
    // A lead or clean electric, a jazz, finger-style, nylon or steel player
    // shakes a held note of a line.
    const PresetRow Vibrato = Set("Common.m_bPbProc", {0});
    // The acoustic players' shake: late, the plain vibrato only.
    const PresetRow GentleStart = Set("Vibrato.Vib1.m_dSt", {0.8});
    const PresetRow NoGlideVibrato = Off({105});
    // The others keep their long notes straight: no vibrato set is written
    // for them, so none is switched on.
    const PresetRow Straight = Off({13, 105});
    // The strum writes every chord note's velocity after the inner-melody
    // accent.
    const PresetRow Strummed = Off({131});
    PresetTables t;
    t.layouts = {
        // Guitars: the layer table's own default.
        {"G",
         {Layer(1, 1, 20), Layer(2, 21, 40), Layer(3, 41, 60), Layer(6, 61, 75), Layer(7, 76, 90), Layer(8, 91, 105),
          Layer(9, 106, 120), Layer(10, 121, 127)}},
        // Slap guitars: hammer and slide give room to the slap layer.
        {"GS",
         {Layer(1, 1, 20), Layer(2, 21, 40), Layer(3, 41, 60), Layer(6, 61, 75), Layer(7, 76, 90), Layer(8, 91, 100),
          Layer(9, 101, 110), Layer(11, 111, 120), Layer(10, 121, 127)}},
    };
    t.families = {
        {"G",
         {On({93}),
          // Timbre: the random picking noise plays on a layer channel of
          // its own; the Lumo voices sound their fret noises on their keys.
          Off({111}),
          // Velocity: the source's own dynamics, played into the layers.
          Off({109, 45, 102, 123, 124, 129}), Set("Velocity.m_cVeloRndVal", {4}), Set("Velocity.m_sPhs1Val", {-6}),
          Set("Lumo.m_bVeloCrvLinear", {1}),
          // Stroke: chords ring, strums spread as a hand strikes them.
          Off({133, 136, 138, 144, 233, 234, 235, 236}), Set("Stroke.m_dQedStrokSpeed", {22}),
          Set("Stroke.m_dCut1DnCrv", {-0.5}), Set("Stroke.m_dCut1UpCrv", {-0.5}), Set("Stroke.m_dCut1SpeedVeloScl1", {2.5}),
          Set("Stroke.m_dCut1SpeedVeloScl2", {1.1}), Set("Stroke.m_dCut1UpStrk", {26}),
          // Vibrato: the shaken double-stop, the feedback layer and the
          // second plain vibrato stay off.
          Off({106, 264, 112}), Set("Vibrato.Vib1.m_dGTime", {1.0}),
          // Choking: a held opener is bent into by the long-note bend (117),
          // a shorter one slid into (200).
          Off({2}),
          // Bends land in tune, a few cents either way.
          Set("Choking.m_sChoLick3PchOfst", {0}), Set("Choking.m_sChoLick3PchRnd", {10}),
          // The retired bend of the old layouts and the strings' sets,
          // never written for a guitar.
          Off({10, 25}),
          // The step bends and the chromatic run that only double another,
          // the bend into a repeat on another string, which the fingering
          // never gives before a rest, ghost picks by pattern and the cut of
          // a repeated off-beat eighth, whose eighths the grooving lengths
          // have shaped first, stay off.
          Off({14, 5, 16, 33, 228, 254}),
          // Timing: the part keeps the band's feel and the chords their
          // written lengths.
          Off({1, 150, 157}),
          // The sets of the other families' voices, never written for a guitar.
          Off({18, 107, 179, 184, 188, 189, 190, 191, 192, 199, 210, 211, 212, 213, 221, 276, 296, 297, 298, 299, 301,
               303, 304, 305, 306, 419, 429, 446, 447, 448, 454, 455, 456, 457, 458, 459, 481, 482, 483, 484, 485,
               486, 487, 488, 489, 490})}},
    };
    t.files = {
        {"01.pr5", 0, 1, 8, 0, 0, "G", {"G"}, {On({239}), Vibrato, GentleStart, NoGlideVibrato, Strummed}},
        {"01_1.pr5", 0, 2, 8, 0, 0, "G", {"G"},
         {Off({223, 224, 225}), Vibrato, GentleStart, NoGlideVibrato, Strummed}},
        // Also the preset of undetected voices and of types past the last.
        {"02.pr5", 0, 3, 8, 0, 1, "G", {"G"}, {Vibrato, GentleStart, NoGlideVibrato, Strummed}},
        {"03.pr5", 0, 4, 8, 1, 2, "G", {"G"}, {Straight, Strummed}},
        {"04.pr5", 0, 5, 8, 0, 3, "G", {"G"}, {Vibrato, Strummed}},
        {"04_1.pr5", 0, 6, 8, 1, 3, "G", {"G"}, {Vibrato, Strummed}},
        {"04_2.pr5", 0, 7, 8, 2, 3, "G", {"G"}, {Vibrato, Strummed}},
        {"04_3.pr5", 0, 8, 8, 3, 3, "G", {"G"}, {On({238}), Vibrato, Strummed}},
        {"04_4.pr5", 0, 9, 8, 4, 3, "G", {"G"}, {Off({145, 164, 230, 231, 280}), Vibrato}},
        {"04_5.pr5", 0, 10, 8, 5, 3, "GS", {"G"}, {Off({145, 164, 230, 231, 280}), On({258}), Straight}},
        {"04_6.pr5", 0, 11, 8, 6, 3, "G", {"G"}, {Vibrato, Strummed}},
        {"04_7.pr5", 0, 12, 8, 7, 3, "GS", {"G"}, {On({258}), Straight, Strummed}},
        {"04_8.pr5", 0, 13, 8, 8, 3, "GS", {"G"}, {On({258}), Straight, Strummed}},
        {"05.pr5", 0, 14, 8, 0, 4, "G", {"G"}, {On({259}), Vibrato, Strummed}},
        {"06.pr5", 0, 15, 8, 0, 5, "G", {"G"}, {On({259}), Vibrato, Strummed}},
        // The jazz comper's light, quick stroke.
        {"07.pr5", 0, 16, 8, 0, 6, "G", {"G"}, {Off({226}), Vibrato, Strummed, Set("Stroke.m_dQedStrokSpeed", {11})}},
    };
    t.members = {
        PRESET_MEMBER(Lumo, m_bVeloCrvLinear),
        PRESET_MEMBER(Velocity, m_cVeloRndVal),
        PRESET_MEMBER(Velocity, m_sPhs1Val),
        PRESET_MEMBER(Stroke, m_dQedStrokSpeed),
        PRESET_MEMBER(Stroke, m_dCut1DnCrv),
        PRESET_MEMBER(Stroke, m_dCut1UpCrv),
        PRESET_MEMBER(Stroke, m_dCut1UpStrk),
        PRESET_MEMBER(Stroke, m_dCut1SpeedVeloScl1),
        PRESET_MEMBER(Stroke, m_dCut1SpeedVeloScl2),
        PRESET_MEMBER(Common, m_bPbProc),
        PRESET_ITEM_MEMBER(Vibrato, Vib1, CVibGeneral, m_dGTime),
        PRESET_ITEM_MEMBER(Vibrato, Vib1, CVibGeneral, m_dSt),
        PRESET_MEMBER(Choking, m_sChoLick3PchOfst),
        PRESET_MEMBER(Choking, m_sChoLick3PchRnd),
    };
    return t;
}
