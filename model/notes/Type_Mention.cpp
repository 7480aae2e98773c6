#include "model/notes/Type_Mention.h"

#include <iterator>

namespace {

struct TDescriptionMention
{
    const char16_t* Texte;
    quint8 Rouge, Vert, Bleu;
};

constexpr TDescriptionMention Mentions[] = {
    {u"", 128, 128, 128},
    {u"A", 51, 124, 114},
    {u"B", 61, 149, 80},
    {u"C", 96, 168, 69},
    {u"D", 137, 181, 74},
    {u"E", 180, 193, 79},
    {u"FX", 237, 125, 49},
    {u"F", 231, 76, 60},
};
constexpr int NombreMentions = int(std::size(Mentions));

} // namespace

TypeMention MentionPrecedente(TypeMention AMention)
{
    if (AMention == TypeMention::PasDeMention || AMention == TypeMention::MentionA)
        return AMention;
    return TypeMention(quint8(AMention) - 1);
}

TypeMention MentionSuivante(TypeMention AMention)
{
    if (AMention == TypeMention::PasDeMention || AMention == TypeMention::MentionF)
        return AMention;
    return TypeMention(quint8(AMention) + 1);
}

QString MentionEnTexte(TypeMention AMention)
{
    const int i = int(AMention);
    return i < NombreMentions ? QString::fromUtf16(Mentions[i].Texte) : QString();
}

TypeMention TexteEnMention(const QString& ATexte)
{
    for (int i = 0; i < NombreMentions; ++i)
        if (ATexte == QString::fromUtf16(Mentions[i].Texte))
            return TypeMention(i);
    return TypeMention::PasDeMention;
}

Cardinal CouleurMention(TypeMention AMention)
{
    const int i = int(AMention) < NombreMentions ? int(AMention) : 0;
    return Cardinal(Mentions[i].Rouge) | Cardinal(Mentions[i].Vert) << 8 | Cardinal(Mentions[i].Bleu) << 16;
}
