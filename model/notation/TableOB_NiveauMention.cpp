#include "model/notation/TableOB_NiveauMention.h"

#include "compat/rtl/ResourceStrings.h"

namespace RS_TableOB_NiveauMention {
CV_RESOURCESTRING(TableOB_NiveauMention, SMentionTresBien, "Très Bien")
CV_RESOURCESTRING(TableOB_NiveauMention, SMentionBien, "Bien")
CV_RESOURCESTRING(TableOB_NiveauMention, SMentionAssezBien, "Assez Bien")
CV_RESOURCESTRING(TableOB_NiveauMention, SMentionPassable, "Passable")
CV_RESOURCESTRING(TableOB_NiveauMention, SMentionInsuffisant, "Insuffisant")
}

QString TXiNiveauMention::GetMention(TypeMention ANiveau) const
{
    const TypeNiveauMention* niveau = Contenu(NumeroNiveau(ANiveau));
    return niveau ? niveau->Mention : QString();
}

TypeNote TXiNiveauMention::GetNoteEquivMin(TypeMention ANiveau) const
{
    const TypeNiveauMention* niveau = Contenu(NumeroNiveau(ANiveau));
    return niveau ? niveau->NoteEquivMin : NoteVide;
}

Integer TXiNiveauMention::GetPourcentMin(TypeMention ANiveau, bool AAvecFX) const
{
    const TypeNiveauMention* niveau = Contenu(NumeroNiveau(ANiveau));
    Integer resultat = niveau ? niveau->PourcentMin : 0;
    if (!AAvecFX && ANiveau == TypeMention::MentionF)
        if (const TypeNiveauMention* fx = Contenu(NumeroNiveau(TypeMention::MentionFX)))
            resultat = fx->PourcentMin;
    return resultat;
}

QString TXiNiveauMention::MentionParDefaut(TypeMention ANiveau)
{
    using namespace RS_TableOB_NiveauMention;
    switch (ANiveau) {
    case TypeMention::MentionA:
        return SMentionTresBien;
    case TypeMention::MentionB:
        return SMentionBien;
    case TypeMention::MentionC:
        return SMentionAssezBien;
    case TypeMention::MentionD:
    case TypeMention::MentionE:
        return SMentionPassable;
    case TypeMention::MentionFX:
    case TypeMention::MentionF:
        return SMentionInsuffisant;
    default:
        return QString();
    }
}

Integer TXiNiveauMention::PourcentMinParDefaut(TypeMention ANiveau)
{
    switch (ANiveau) {
    case TypeMention::MentionA:
        return 100;
    case TypeMention::MentionB:
        return 90;
    case TypeMention::MentionC:
        return 65;
    case TypeMention::MentionD:
        return 35;
    case TypeMention::MentionE:
        return 10;
    case TypeMention::MentionF:
        return -50;
    default:
        return 0;
    }
}

TypeNote TXiNiveauMention::NoteEquivMinParDefaut(TypeMention ANiveau, bool ASur30, Integer AInvPrecision)
{
    switch (ANiveau) {
    case TypeMention::MentionA:
        return ASur30 ? 27.0 : 16.0;
    case TypeMention::MentionB:
        return ASur30 ? 24.0 : 14.0;
    case TypeMention::MentionC:
        return ASur30 ? 20.0 : 12.0;
    case TypeMention::MentionD:
        // The decimals written out, so that each is the nearest double.
        switch (AInvPrecision) {
        case 1:
            return ASur30 ? 19.0 : 11.0;
        case 10:
            return ASur30 ? 18.1 : 10.1;
        case 1000:
            return ASur30 ? 18.001 : 10.001;
        case 10000:
            return ASur30 ? 18.0001 : 10.0001;
        default:
            return ASur30 ? 18.01 : 10.01;
        }
    case TypeMention::MentionE:
        return ASur30 ? 18.0 : 10.0;
    case TypeMention::MentionFX:
        return ASur30 ? 15.0 : 8.0;
    case TypeMention::MentionF:
        return 0.0;
    default:
        return NoteVide;
    }
}
