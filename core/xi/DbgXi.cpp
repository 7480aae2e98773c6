#include "core/xi/DbgXi.h"

#include "core/xi/IndexXi.h"

#include "core/serialization/DescripteursChamps.h"
#include "core/trace/Attente.h"

namespace {

void AjouterTexte(QString& AResultat, const QString& ATexte)
{
    for (QChar c : ATexte) {
        if (c == u';' || c == u'\\')
            AResultat += u'\\';
        AResultat += c;
    }
    AResultat += u';';
}

// The field's name in a column header "Nom @offset : kind".
QString NomDeColonne(const QString& AEntete)
{
    const qsizetype arobase = AEntete.indexOf(u" @");
    return arobase < 0 ? AEntete : AEntete.left(arobase);
}

} // namespace

QStringList TDbgXi::EntetesChamps(TCustomXi* ATable)
{
    if (!ATable)
        return {};
    QStringList titres{QStringLiteral("Numero @0 : tkInteger")};
    titres << ATable->GetInfosChamps()->NomsChamps(TypeModeFiltreChamps::mfStd);
    return titres;
}

QList<QStringList> TDbgXi::ContenusArticles(TCustomXi* ATable, const TCardinalDynArray& ANumeros)
{
    QList<QStringList> lignes;
    if (!ATable)
        return lignes;
    const TInfosChamps* infos = ATable->GetInfosChamps();
    // Columns of secret fields, counted after the number's.
    QList<qsizetype> masquees;
    if (!ATable->ChampsSecrets().isEmpty()) {
        const QStringList noms = infos->NomsChamps(TypeModeFiltreChamps::mfStd);
        for (qsizetype i = 0; i < noms.size(); ++i)
            if (ATable->EstChampSecret(NomDeColonne(noms.at(i))))
                masquees.append(i + 1);
    }
    for (Cardinal n : ANumeros) {
        QStringList ligne{QString::number(n)};
        try {
            const void* contenu = TCustomXi::ContenuArticle(ATable, n);
            ligne << (contenu ? infos->StrContenuSimple(contenu, TypeModeFiltreChamps::mfStd)
                              : infos->ContenuInexistant(TypeModeFiltreChamps::mfStd));
        } catch (const std::exception&) {
            break;
        }
        for (qsizetype i : masquees)
            if (i < ligne.size() && !ligne.at(i).isEmpty())
                ligne[i] = QStringLiteral("********");
        lignes.append(ligne);
    }
    return lignes;
}

Cardinal TDbgXi::EvaluerEntetesChamps(TCustomXi* ATable)
{
    QString texte;
    for (const QString& t : EntetesChamps(ATable))
        AjouterTexte(texte, t);
    return TTamponEvaluationsDebogueur::AjouterEvaluation(texte);
}

Cardinal TDbgXi::EvaluerContenusArticles(TCustomXi* ATable, Integer ARang, Integer ANombre, TIndexXi* AIndex)
{
    if (!ATable || ANombre <= 0)
        return 0;
    TIndexXi* index = AIndex ? AIndex : ATable->IndexCreation();
    TCardinalDynArray numeros;
    // 64-bit so that a large count cannot wrap the last rank around.
    const Int64 dernier = qMin(Int64(ARang) + ANombre - 1, Int64(index->NbArticles()));
    for (Int64 rang = ARang; rang <= dernier; ++rang) {
        const Cardinal n = index->NumeroDeRang(Integer(rang));
        if (n == 0)
            break;
        numeros.append(n);
    }
    QString texte;
    for (const QStringList& ligne : ContenusArticles(ATable, numeros))
        for (const QString& t : ligne)
            AjouterTexte(texte, t);
    return TTamponEvaluationsDebogueur::AjouterEvaluation(texte);
}
