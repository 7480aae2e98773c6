#include "model/nettables/NetTableOB_NiveauMention.h"

#include "model/ParametresOB_Notation.h"
#include "model/notation/TableOB_NiveauMention.h"

#include "core/trace/ServicesApplication.h"

namespace {

template <class P>
P* ParametresDe(TBaseXi* ABaseXi)
{
    for (TParametresBase* p : ABaseXi->Parametres())
        if (auto* trouve = dynamic_cast<P*>(p))
            return trouve;
    return nullptr;
}

} // namespace

bool MentionsSur30(Byte AVarianteBareme, double ABaremeNotation)
{
    return AVarianteBareme == 1 && ABaremeNotation == 30.0;
}

void TGestionnaireArticlesInitiauxNiveauMention::CompleterArticles(Cardinal ANombreArticlesAvant)
{
    if (ANombreArticlesAvant != 0 || !BaseXiOB())
        return;
    auto* niveaux = BaseXiOB()->ChercherTable<TXiNiveauMention>();
    if (!niveaux)
        return;
    Byte variante = 0;
    Ref<IInformationApplication> information;
    if (TDictionnaireExtensions* extensions = BaseXiOB()->Extensions(); extensions && extensions->TryGet(information) && information)
        variante = information->GetVarianteBareme();
    auto* parametres = ParametresDe<TParametresNotation>(BaseXiOB());
    const bool sur30 = parametres && MentionsSur30(variante, parametres->GetBaremeNotation());
    const Integer invPrecision = parametres ? parametres->GetInvPrecisionNotation() : 100;

    TypeNiveauMention niveau;
    niveaux->ViderEnregistrement(niveau);
    for (const TypeMention mention : {TypeMention::MentionA, TypeMention::MentionB, TypeMention::MentionC, TypeMention::MentionD,
                                      TypeMention::MentionE, TypeMention::MentionFX, TypeMention::MentionF}) {
        niveau.Niveau = mention;
        niveau.Mention = TXiNiveauMention::MentionParDefaut(mention);
        niveau.NoteEquivMin = TXiNiveauMention::NoteEquivMinParDefaut(mention, sur30, invPrecision);
        niveau.PourcentMin = TXiNiveauMention::PourcentMinParDefaut(mention);
        niveaux->Creer(&niveau);
    }
}
